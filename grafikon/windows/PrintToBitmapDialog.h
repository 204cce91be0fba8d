#pragma once

#include <QDialog>

namespace grafikon {

// The print-to-bitmap sizing dialog. Created at start-up and kept, like every editor window.
class PrintToBitmapDialog : public QDialog {
public:
    explicit PrintToBitmapDialog(QWidget* parent = nullptr);
};

} // namespace grafikon
