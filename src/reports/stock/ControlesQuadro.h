#pragma once

// The controls the stock boards build their filter frames from.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace qv {
class ComboComRequisito;
class ComboNome;
class ParCodigoNome;
class ParDependente;
}  // namespace qv

namespace qv::quadro {

// A code box.
inline QLineEdit* caixa(QWidget* pai, const char* nome, int largura = 80)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMaximumWidth(largura);
    return c;
}

// A name combo (of the kind C) with the name it is read out by.
template <class C>
C* combo(QWidget* pai, const char* nome, const QString& rotulo, int largura = 200)
{
    auto* c = new C(pai);
    c->setObjectName(QLatin1String(nome));
    c->setAccessibleName(rotulo);
    c->setMinimumWidth(largura);
    return c;
}

// A label that gives its control the focus on its access key.
inline QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* controle)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(controle);
    return l;
}

inline QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// A chosen id, or none.
inline std::optional<qint64> idDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// The filter pairs both stock boards share: the active depots, the active lines, and the cargo types of
// the chosen line (asking for the line first). The pairs belong to their combos.
struct ParesDoQuadro {
    ParCodigoNome* deposito = nullptr;
    ParCodigoNome* armador = nullptr;
    ParDependente* carga = nullptr;
};
ParesDoQuadro criaPares(QLineEdit* txtDepot, ComboNome* cboDepot, QLineEdit* txtCodArm, ComboNome* cboArm, QLineEdit* txtCarga,
                        ComboComRequisito* cboCarga);

// Every active depot in the combo, the user's chosen (none when it is not among them), its code in the
// box; a failure is told.
void carregaDepositos(ComboNome* cboDepot);

}  // namespace qv::quadro
