#pragma once

#include <QDialog>

namespace grafikon {

// The bare-kilometre dialog of the train editor. Created at start-up and kept, like every editor window.
class KilometreDialog : public QDialog {
public:
    explicit KilometreDialog(QWidget* parent = nullptr);
};

} // namespace grafikon
