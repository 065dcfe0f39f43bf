/*
 * Gives a unit's form its frame, its two buttons, its way back to the schedule and the check of a
 * container number. A subclass fills the grid from novoQuadro, passes the frame to montaUnidade
 * and calls gravado once its own gravar has succeeded.
 */
#include "planning/FormUnidadeSchedule.h"

#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Validadores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::plan {

FormUnidadeSchedule::FormUnidadeSchedule(QWidget* abridor, EdicaoDeSchedule* schedule, const QString& nome, const QString& titulo)
    : FormularioDaCadeia(abridor), schedule_(schedule)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
}

QGroupBox* FormUnidadeSchedule::novoQuadro(QGridLayout*& grade)
{
    auto* quadro = new QGroupBox(this);
    grade = new QGridLayout(quadro);
    return quadro;
}

void FormUnidadeSchedule::montaUnidade(QWidget* quadro)
{
    auto* botoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void FormUnidadeSchedule::gravado(const QString& numero)
{
    // The schedule is null once the opener is gone, and then the form just closes.
    if (EdicaoDeSchedule* const sc = schedule())
        sc->unidadeGravada(numero);
    fechaFormulario(this);
}

// Eleven characters get the full test with check digit. Any other length is split: ABCU123456 is
// tested as prefix ABCU and serial 123456. An empty result means that the number passed.
QString FormUnidadeSchedule::falhaDoNumero(const QString& numero)
{
    if (numero.size() == 11)
        return FalhaNumeroCntr(numero, TesteCntr::CompletoIso);
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        return QStringLiteral("Número errado !");
    return {};
}

}  // namespace qv::plan
