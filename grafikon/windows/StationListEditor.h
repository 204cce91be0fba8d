#pragma once

#include <QDialog>

namespace grafikon {

// The station list editor; its grid and kind boxes come with the station editing. Created at start-up and
// kept, like every editor window.
class StationListEditor : public QDialog {
public:
    explicit StationListEditor(QWidget* parent = nullptr);
};

} // namespace grafikon
