#pragma once

#include <QPointer>
#include <QWidget>

namespace qv::plan {

// A dialog a leasing document's screen opens over itself (a type line, a unit): the screen stays
// disabled while the dialog is open and gets its focus back when the dialog closes or is destroyed,
// once. The dialog takes what it needs of the screen when it opens.
class SubFormularioLeasing : public QWidget {
    Q_OBJECT
public:
    explicit SubFormularioLeasing(QWidget* abridor);
    ~SubFormularioLeasing() override;

    // Shows the dialog over its screen, which it disables.
    void abre();

protected:
    void closeEvent(QCloseEvent* e) override;

    QPointer<QWidget> abridor_;

private:
    void libera();
    QPointer<QWidget> focoAntes_;
};

}  // namespace qv::plan
