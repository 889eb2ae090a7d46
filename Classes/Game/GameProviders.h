#pragma once
// The game's answers to what the engine layer asks of it: the facts of the city and the launch
// configuration (GameFacts), the platform bridge's hand-overs (PlatformReceiver) and the sprite
// sheets of layouts (SpriteSheetSource). Registered at launch; running it again changes nothing.
void installGameProviders();
