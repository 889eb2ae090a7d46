#pragma once
// The saved layouts of the city's buildings.
class ListMapBuildingGUI {
public:
    // Stores the layout being edited.
    static void saveCurrentData();
    // Layouts stored since the start.
    static int saves;
    // Opens the saved-layout list: the home city's with true.
    static void startWithCityMode(bool cityMode);
    // How often the list was opened, and for what.
    static int openings;
    static bool openedForCity;
};
