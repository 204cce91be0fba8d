#pragma once

#include <QDialog>

namespace grafikon {

// "O aplikaci": the program's name and version, what it is for, a contact address and a web page, with
// buttons that copy the last two to the clipboard.
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* parent = nullptr);

    static const QString ContactAddress;
    static const QString WebPage;
};

} // namespace grafikon
