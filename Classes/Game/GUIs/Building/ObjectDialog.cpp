#include "Game/GUIs/Building/ObjectDialog.h"

namespace {
ObjectDialog* s_instance = nullptr;
}

ObjectDialog* ObjectDialog::getInstance() {
    if (!s_instance) s_instance = new ObjectDialog();
    return s_instance;
}

ObjectDialog* ObjectDialog::getCurInstance() { return s_instance; }

void ObjectDialog::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
