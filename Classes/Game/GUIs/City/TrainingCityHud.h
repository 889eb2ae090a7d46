#pragma once
// The city's shop answering what the training buildings ask of CityHudView, where no fuller
// implementation of the view is installed. Holds nothing: the shop is found through the city
// controller at every call.
#include "Game/Views/CityHudView.h"

class TrainingCityHud : public CityHudView {
public:
    void showShopBuyRes(int entry) override;
};
