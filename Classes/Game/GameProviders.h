#pragma once
// The game's answers to what the engine layer asks of it: the facts of the city and the launch
// configuration (GameFacts), the platform bridge's hand-overs (PlatformReceiver), the sprite
// sheets of layouts (SpriteSheetSource) and the effect registry (EffectRegistrySource).
// Registered at launch; running it again changes nothing.
void installGameProviders();
