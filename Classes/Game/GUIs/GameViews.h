#pragma once
// The screens' side of the views (Game/Views/): installs each screen family's implementation, so
// that the code below the screens reaches them. Run at launch beside installGameProviders;
// running it again changes nothing. A reset of the process puts the neutral views back.
void installGameViews();
// Every view back to its neutral answers, as with no screens at all.
void removeGameViews();
