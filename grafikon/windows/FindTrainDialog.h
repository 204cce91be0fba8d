#pragma once

#include <QDialog>

namespace grafikon {

// The train-number query of the train search. Created at start-up and kept, like every editor window.
class FindTrainDialog : public QDialog {
public:
    explicit FindTrainDialog(QWidget* parent = nullptr);
};

} // namespace grafikon
