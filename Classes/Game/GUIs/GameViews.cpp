#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/City/LayoutEditor.h"
#include "Game/GUIs/Event/EventScreens.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/Screens/StartupScreens.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);

    // The replay's panels, the start-up screens, the event dialogs and the layout editor.
    ReplayPanelsView::install(&ReplayPanels::shared());
    static StartupScreens startup;
    StartupScreensView::install(&startup);
    static EventScreens events;
    EventsView::install(&events);
    static LayoutEditor layoutEditor;
    LayoutEditorView::install(&layoutEditor);
}

void removeGameViews() {
    DialogsView::install(nullptr);

    // The replay's panels, the start-up screens, the event dialogs and the layout editor.
    ReplayPanelsView::install(nullptr);
    StartupScreensView::install(nullptr);
    EventsView::install(nullptr);
    LayoutEditorView::install(nullptr);
}
