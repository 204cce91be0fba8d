#pragma once

#include <QDialog>

namespace grafikon {

// The train editor; its grids and station list come with the train editing. Created at start-up and kept,
// like every editor window.
class TrainEditor : public QDialog {
public:
    explicit TrainEditor(QWidget* parent = nullptr);
};

} // namespace grafikon
