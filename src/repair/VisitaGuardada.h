#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace qv {

// The visit a screen's look-up accepted, kept only for the number it was found for: typing in the
// number box (or emptying it) forgets it, as does a look-up that finds nothing, so a save or a deletion
// never acts on a unit looked up earlier. Without a kept visit `crunId()` is 0 and `temVisita()` false.
class VisitaGuardada : public QObject {
public:
    explicit VisitaGuardada(QLineEdit* caixa) : QObject(caixa), caixa_(caixa)
    {
        connect(caixa, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t != numero_)
                esquece();
        });
    }
    // Keeps the visit for the number the box holds now.
    void guarda(qint64 crunId)
    {
        crunId_ = crunId;
        numero_ = caixa_->text();
    }
    void esquece()
    {
        crunId_ = 0;
        numero_.clear();
    }
    qint64 crunId() const { return crunId_; }
    bool temVisita() const { return crunId_ > 0; }

private:
    QLineEdit* caixa_;
    qint64 crunId_ = 0;
    QString numero_;
};

}  // namespace qv
