#pragma once

// The application object that drawing and measuring in fonts needs, on Qt's off-screen platform; made
// once, kept for the whole run of a fuzz target.
void StartOffscreenGuiApplication();
