// Filled by the application spine.
