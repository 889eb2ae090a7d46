#pragma once
// Connects the session, the platform bridge and the server error messages to the launch
// configuration, the token manager and the log-in request. Run when the launch configuration is
// read; running it again changes nothing.
void installGameHooks();
