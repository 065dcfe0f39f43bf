/*
 * Shows the trucks waiting to leave for export and lets the clerk find one by plate or hand one
 * back by double-click. Whether the window serves its opener is decided once, from ModoRelTruck at
 * construction: serve_ then governs the title, the query and the double-click. carrega keeps the
 * records in linhas_ and gives the grid a copy of each with its index, which escolhe uses to get
 * back to the record after any sorting.
 */
#include "gate/frmRelTruck.h"

#include "common/Banco.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/GradeLista.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

// The mode is read for the base class first, which disables the opener only when it is "S", and
// again for serve_. Changing the mode later does not affect a window already built.
frmRelTruck::frmRelTruck(QWidget* abridor, RecebeLinha aoEscolher)
    : SeletorCaminhao(abridor, ModoRelTruck() == QLatin1String("S"), QStringLiteral("frmRelTruck"),
                      QStringLiteral("Relação de Caminhões")),
      serve_(ModoRelTruck() == QLatin1String("S")),
      aoEscolher_(std::move(aoEscolher))
{
    if (serve_)
        setWindowTitle(QStringLiteral("Relação de Caminhões - Liberaração Exportação "));

    auto* procurar = new QGroupBox(QStringLiteral("Procurar"), this);
    procurar->setObjectName(QStringLiteral("fraProcurar"));
    auto* lp = new QHBoxLayout(procurar);
    auto* lblPlaca = new QLabel(QStringLiteral("Placa"), procurar);
    txtPlaca = new QLineEdit(procurar);
    txtPlaca->setObjectName(QStringLiteral("txtPlaca"));
    lblPlaca->setBuddy(txtPlaca);
    cmdConsultar = new QPushButton(QStringLiteral("&Consultar"), procurar);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    cmdConsultar->setAutoDefault(false);
    lp->addWidget(lblPlaca);
    lp->addWidget(txtPlaca);
    lp->addWidget(cmdConsultar);

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdSair = new QPushButton(QStringLiteral("&Sair"), botoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    cmdSair->setAutoDefault(false);
    lb->addWidget(cmdSair);

    // A missing or invalid date shows as an empty cell.
    const auto data = [](const QVariant& v) {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    };
    grdPreCad = new reg::GradeLista(this, QStringLiteral("grdPreCad"),
                                    {{QStringLiteral("ID"), QStringLiteral("PRECAD_ID"), false, 540},
                                     {QStringLiteral("Data / Hora"), QStringLiteral("PRECAD_DATA"), false, 1725, Qt::AlignLeft | Qt::AlignVCenter, data},
                                     {QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), false, 885},
                                     {QStringLiteral("Placa"), QStringLiteral("PRECAD_PLACA"), false, 1095},
                                     {QStringLiteral("Transportadoras"), QStringLiteral("TRANSP_NOME"), false, 3360},
                                     {QStringLiteral("Motorista"), QStringLiteral("PRECAD_MOTOR"), false, 3765}});
    // The sum repeats the column widths above, 11370 units before conversion to pixels, so a
    // changed column width must be changed here too.
    grdPreCad->setMinimumWidth(reg::pixels(540 + 1725 + 885 + 1095 + 3360 + 3765) + 24);
    // QHeaderView emits sectionClicked only for clickable sections, and the sorting connected
    // below depends on that signal.
    grdPreCad->horizontalHeader()->setSectionsClickable(true);

    auto* topo = new QHBoxLayout;
    topo->addWidget(procurar, 1);
    topo->addWidget(botoes);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(grdPreCad);
    setTabOrder(txtPlaca, cmdConsultar);
    setTabOrder(cmdConsultar, cmdSair);
    setTabOrder(cmdSair, grdPreCad);

    connect(cmdConsultar, &QPushButton::clicked, this, [this] { consultar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(grdPreCad->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { grdPreCad->ordenaPor(coluna); });
    connect(grdPreCad, &QAbstractItemView::doubleClicked, this, [this] { escolhe(); });
    // Fills the grid, so it has to follow the grid's creation.
    carrega();
}

frmRelTruck* frmRelTruck::abre(QWidget* abridor, RecebeLinha aoEscolher)
{
    auto* f = new frmRelTruck(abridor, std::move(aoEscolher));
    portaria::mostraSeletor(f);
    return f;
}

// Without serve_ no query runs and the grid is filled with no rows. A failed query is reported and
// ends the same way, with the window still open.
void frmRelTruck::carrega()
{
    QList<QVariantMap> linhas;
    linhas_.clear();
    if (serve_) {
        try {
            linhas_ = dados::caminhoesDoTipo(banco(), QStringLiteral("EXP"));
        } catch (const std::exception& e) {
            mostraFalha(e);
            linhas_.clear();
        }
    }
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        const dados::CaminhaoDaLista& k = linhas_.at(i);
        // LINHA is the index into linhas_ and is not a visible column. If a sort moves the record
        // at index 5 to the top row, that row still carries LINHA 5, so the choice finds the right
        // truck.
        linhas << QVariantMap{{QStringLiteral("LINHA"), qlonglong(i)},
                              {QStringLiteral("PRECAD_ID"), k.precadId},
                              {QStringLiteral("PRECAD_DATA"), k.data},
                              {QStringLiteral("ARM_CODE"), k.armador},
                              {QStringLiteral("PRECAD_PLACA"), k.placa},
                              {QStringLiteral("TRANSP_NOME"), k.transportadora},
                              {QStringLiteral("PRECAD_MOTOR"), k.motorista}};
    }
    grdPreCad->preenche(linhas);
}

void frmRelTruck::consultar()
{
    if (txtPlaca->text().isEmpty())
        return;
    // Brings the typed text to the form it is searched in: " ab'c1 " becomes "ABC1".
    const QString texto = semApostrofos(aparaEspacos(txtPlaca->text())).toUpper();
    const int linha = grdPreCad->procura(QStringLiteral("PRECAD_PLACA"), texto);
    grdPreCad->vaiPara(linha);
    if (linha < 0)
        aviso(QStringLiteral("Placa não encontrada !"));
    // The box is emptied after a hit and after a miss alike, ready for the next plate.
    txtPlaca->clear();
    txtPlaca->setFocus();
}

// Hands over the record as it was loaded, without reading it from the database again as
// CaminhoesDaPlaca::escolhe does.
void frmRelTruck::escolhe()
{
    if (!serve_ || grdPreCad->vazia() || grdPreCad->linhaAtual() < 0)
        return;
    // The grid's current row number would be wrong after a sort, so the stored index is used and
    // checked against the list's bounds.
    const qsizetype i = grdPreCad->campo(QStringLiteral("LINHA")).toLongLong();
    if (i < 0 || i >= linhas_.size())
        return;
    const dados::CaminhaoDaLista k = linhas_.at(i);
    // The opener must be enabled before the callback, because a disabled Qt widget cannot take
    // focus.
    liberaAbridor();
    // abridor() is null if the opener has been destroyed meanwhile; the callback is then skipped.
    if (aoEscolher_ && abridor()) {
        try {
            aoEscolher_(k);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    }
    // Reached even when the callback throws, so a failed hand-over is reported and the picker
    // still closes.
    fechaFormulario(this);
}

}  // namespace qv
