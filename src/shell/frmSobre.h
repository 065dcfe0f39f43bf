#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

// The about box: the program's version, the company that operates the depot, contacts and the
// program's shortcut keys.
class frmSobre : public QWidget {
    Q_OBJECT
public:
    explicit frmSobre(QWidget* parent = nullptr);

private:
    QPlainTextEdit* txtEmp;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QGroupBox* Frame1;
    QLabel* Label3;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* cmdSair;
};

}  // namespace qv
