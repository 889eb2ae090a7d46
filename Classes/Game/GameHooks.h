#pragma once
// Connects the platform bridge, the message box and the server error messages to the launch
// configuration and the token manager. Run when the launch configuration is read; running it
// again changes nothing.
void installGameHooks();
