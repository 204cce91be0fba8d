#pragma once

#include <QSize>
#include <QTemporaryDir>

// Qt's off-screen platform with one screen of this size (96 dpi, no scaling), whatever platform was asked
// for. The screen's configuration is written into `dir`, which must outlive the application; call before
// the application is made. False when the configuration cannot be written.
bool UseOffscreenScreen(const QTemporaryDir& dir, QSize size);
