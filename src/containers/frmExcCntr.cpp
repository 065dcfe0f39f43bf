/*
 * Searches visits by container number, shows them in a coloured grid, and removes the gate-in or
 * gate-out that a double-click picks. consultar checks the number and then calls Mostra_Grid
 * before Lista_Grid, since the first resets the headings and rows that the second fills.
 * Lista_Grid also keeps in vistas_ the state each visit was shown with, which ExcluiMovimento
 * passes on when it removes a gate-in. The hidden id and flag columns carry the visit's identity
 * from the listing to duploClique, which works out the kind of movement from the clicked column.
 */
#include "containers/frmExcCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/dados/Containers.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {

namespace {

// Green marks a visit still in the terminal, orange one that has left, and yellow the movement
// cell last clicked.
const QColor kVerde(128, 255, 128);
const QColor kLaranja(255, 224, 192);
const QColor kAmarelo(255, 255, 192);

// An invalid date becomes an empty string, so a missing moment shows as a blank cell.
QString dataHora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

}  // namespace

frmExcCntr::frmExcCntr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExcCntr"));
    setWindowTitle(QStringLiteral("Excluir o Movimento do Container do Sistema"));

    auto* fraProcura = new QGroupBox(QStringLiteral("Procura"), this);
    fraProcura->setObjectName(QStringLiteral("fraProcura"));
    auto* lp = new QHBoxLayout(fraProcura);
    auto* rotulo = new QLabel(QStringLiteral("Container"), fraProcura);
    txtDado = novaCaixa(fraProcura, QStringLiteral("txtDado"));
    rotulo->setBuddy(txtDado);
    alvoF4(txtDado);
    cmdConsultar = new QPushButton(QStringLiteral("&Consultar"), fraProcura);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    lp->addWidget(rotulo);
    lp->addWidget(txtDado);
    lp->addWidget(cmdConsultar);
    lp->addStretch();

    auto* fraGrade = new QGroupBox(this);
    auto* lg = new QVBoxLayout(fraGrade);
    msfTrack = new QTableWidget(fraGrade);
    msfTrack->setObjectName(QStringLiteral("msfTrack"));
    msfTrack->setAccessibleName(QStringLiteral("Visitas do container"));
    msfTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfTrack->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are selected rather than rows because the column decides which movement is meant.
    msfTrack->setSelectionBehavior(QAbstractItemView::SelectItems);
    msfTrack->verticalHeader()->hide();
    msfTrack->setMinimumSize(900, 300);
    lg->addWidget(msfTrack);

    auto* fraBotoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdSair = new QPushButton(QStringLiteral("&Sair"), fraBotoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    lb->addStretch();
    lb->addWidget(cmdSair);

    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraProcura);
    tudo->addWidget(fraGrade, 1);
    tudo->addWidget(fraBotoes);
    setTabOrder(txtDado, cmdConsultar);
    setTabOrder(cmdConsultar, msfTrack);
    setTabOrder(msfTrack, cmdSair);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmExcCntr::consultar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The first click of a double-click also arrives as cellClicked, so a movement cell is already
    // highlighted when duploClique asks its question.
    connect(msfTrack, &QTableWidget::cellClicked, this, &frmExcCntr::clique);
    connect(msfTrack, &QTableWidget::cellDoubleClicked, this, &frmExcCntr::duploClique);
    aoPerderFoco(txtDado, [this](QWidget*) {
        if (!txtDado->text().trimmed().isEmpty())
            CopiaClipboard(txtDado);
    });
    // Needs msfTrack to exist, so it runs after the widgets are built. No visit is read until the
    // user consults.
    Mostra_Grid();
    txtDado->setFocus(Qt::OtherFocusReason);
}

void frmExcCntr::Mostra_Grid()
{
    // clear drops the headings together with the cells, which is why they are set again below. The
    // column count must be set before the labels, or there would be no columns to take them.
    msfTrack->clear();
    msfTrack->setColumnCount(NumColunas);
    msfTrack->setRowCount(1);
    msfTrack->setHorizontalHeaderLabels({QString(), QStringLiteral("Conteiner"), QStringLiteral("Tam."), QStringLiteral("Situação"),
                                         QStringLiteral("Mov.Entrada"), QStringLiteral("Data"), QStringLiteral("Mov.Saida"),
                                         QStringLiteral("Data"), QStringLiteral("CRUN_ID"), QStringLiteral("CRUN_COMPLETED")});
    QFont negrito = msfTrack->horizontalHeader()->font();
    negrito.setBold(true);
    msfTrack->horizontalHeader()->setFont(negrito);
    msfTrack->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // One entry per value of Coluna, in the same order; a new column needs a new entry here and a
    // new heading. Each width is divided by 15 in whole numbers, so 1400 gives 93 pixels and 640
    // gives 42. A width of 0 also hides the column, which still holds its text.
    const int larguras[] = {0, 1400, 640, 1400, 2420, 1500, 2420, 1500, 0, 0};
    for (int i = 0; i < NumColunas; ++i) {
        msfTrack->setColumnWidth(i, larguras[i] / 15);
        msfTrack->setColumnHidden(i, larguras[i] == 0);
    }
}

void frmExcCntr::Lista_Grid()
{
    QList<dados::VisitaDaExclusao> visitas;
    {
        Ampulheta ampulheta;
        // The search text is taken from the box at each call, so the reload after an exclusion
        // follows what the box holds at that moment.
        visitas = dados::visitasParaExclusao(banco(), semApostrofos(txtDado->text()).trimmed().toUpper());
    }
    // The table takes ownership of the new item and deletes the one it replaces. Without a colour
    // argument the QColor is invalid and the cell keeps its normal background.
    const auto celula = [&](int linha, int coluna, const QString& texto, const QColor& fundo = QColor()) {
        auto* item = new QTableWidgetItem(texto);
        item->setTextAlignment(Qt::AlignCenter);
        if (fundo.isValid())
            item->setBackground(fundo);
        msfTrack->setItem(linha, coluna, item);
    };
    // Rebuilt together with the grid, so an entry describes the visit as the user sees it now and
    // not as an earlier search showed it.
    vistas_.clear();
    for (const dados::VisitaDaExclusao& v : visitas)
        vistas_.insert(v.crunId, {v.completo, v.dataSaida});
    // An empty result still leaves one blank row, as Mostra_Grid does: 0 visits give 1 row, 3
    // visits give 3.
    msfTrack->setRowCount(std::max<qsizetype>(1, visitas.size()));
    for (int i = 0; i < visitas.size(); ++i) {
        const dados::VisitaDaExclusao& v = visitas[i];
        celula(i, ColConteiner, v.numero);
        celula(i, ColTam, v.tipo);
        celula(i, ColEntrada, v.entrada);
        celula(i, ColDataEntrada, dataHora(v.dataEntrada));
        // Any flag other than "F" counts as having left. A visit flagged "F" shows its exit only
        // when the exit has a date; without one the exit cell stays empty, and duploClique then
        // offers the gate-in for exclusion.
        if (v.completo == QLatin1String("F")) {
            celula(i, ColSituacao, QStringLiteral("NO TERMINAL"), kVerde);
            if (v.dataSaida.isValid()) {
                celula(i, ColSaida, v.saida);
                celula(i, ColDataSaida, dataHora(v.dataSaida));
            }
        } else {
            celula(i, ColSituacao, QStringLiteral("SAIU TERMINAL"), kLaranja);
            celula(i, ColSaida, v.saida);
            celula(i, ColDataSaida, dataHora(v.dataSaida));
        }
        // Stored as text in a hidden column; duploClique converts it back to a number.
        celula(i, ColCrunId, QString::number(v.crunId));
        celula(i, ColCompleto, v.completo);
    }
}

void frmExcCntr::consultar()
{
    // The normalised number is written back to the box because Lista_Grid reads the box, not this
    // variable.
    const QString numero = NormalizaCntr(txtDado->text());
    txtDado->setText(numero);
    const auto recusa = [&](const QString& mensagem) {
        aviso(mensagem);
        txtDado->setFocus(Qt::OtherFocusReason);
    };
    try {
        // The first four characters are tested as the prefix and up to seven more as the number:
        // "ABCD123" is split into "ABCD" and "123".
        if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
            return recusa(QStringLiteral("Número errado !"));
        // The check digit is tested on a full 11-character number alone, since a shorter text is a
        // search by its beginning.
        if (numero.size() == 11 && !FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
            return recusa(QStringLiteral("Digito errado !"));
        if (numero.isEmpty())
            return recusa(QStringLiteral("Digite o numero do Container !"));
        bool existe = false;
        {
            // The inner block ends the Ampulheta before a refusal message can open.
            Ampulheta ampulheta;
            existe = dados::existeNumeroComPrefixo(banco(), numero);
        }
        if (!existe)
            return recusa(QStringLiteral("Numero do Container não Encontrado !"));
        Mostra_Grid();
        Lista_Grid();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmExcCntr::clique(int linha, int coluna)
{
    // Movement cells alone take the highlight; a click elsewhere leaves the earlier one in place.
    if (coluna != ColEntrada && coluna != ColSaida)
        return;
    // The cell highlighted before goes back to white: the position remembered, in whatever list the
    // grid now shows.
    if (linhaMarcada_ >= 0) {
        if (QTableWidgetItem* antes = msfTrack->item(linhaMarcada_, colunaMarcada_))
            antes->setBackground(Qt::white);
    }
    // A cell that was never filled has no item, such as the exit of a visit still in the terminal,
    // so one is created to carry the colour.
    QTableWidgetItem* item = msfTrack->item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        msfTrack->setItem(linha, coluna, item);
    }
    item->setBackground(kAmarelo);
    linhaMarcada_ = linha;
    colunaMarcada_ = coluna;
}

void frmExcCntr::duploClique(int linha, int coluna)
{
    const auto texto = [&](int c) {
        const QTableWidgetItem* i = msfTrack->item(linha, c);
        return i ? i->text().trimmed() : QString();
    };
    // A blank cell, or the blank row of an empty list, has nothing to undo and ends here.
    if (texto(coluna).isEmpty() || texto(ColCrunId).isEmpty() || texto(ColCompleto).isEmpty())
        return;
    const qint64 crunId = texto(ColCrunId).toLongLong();
    const QString entrada = texto(ColEntrada);
    const QString saida = texto(ColSaida);
    QString tipo, movimento;
    // On the entry column, a visit with both movements gives "ES" and one without an exit gives
    // "E". A filled cell in another visible column gives "S" if an exit is shown, and nothing
    // otherwise.
    if (coluna == ColEntrada) {
        if (!saida.isEmpty()) {
            tipo = QStringLiteral("ES");
            movimento = entrada + QStringLiteral(" - ") + saida;
        } else {
            tipo = QStringLiteral("E");
            movimento = entrada;
        }
    } else if (!saida.isEmpty()) {
        tipo = QStringLiteral("S");
        movimento = saida;
    } else {
        return;
    }
    // The chosen visit is handed over through the shared value, as every visit choice of the program.
    repasse().CrunSelecionado = crunId;
    ExcluiMovimento(repasse().CrunSelecionado, tipo, texto(ColConteiner), movimento);
}

void frmExcCntr::ExcluiMovimento(qint64 crunId, const QString& tipo, const QString& numero, const QString& movimento)
{
    if (tipo == QLatin1String("ES")) {
        aviso(QStringLiteral("Excluir primeiro o Movimento de Saida !"));
        // The list is read again here, outside the save frame: a failure must not leave the slot.
        try {
            Mostra_Grid();
            Lista_Grid();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        return;
    }
    // Every kind other than "E" takes the gate-out path from here on, so callers must pass one of
    // the three known kinds.
    const bool entrada = tipo == QLatin1String("E");
    // The steps capture this method's parameters by reference, so they must have run by the time
    // executa returns.
    Gravacao(this)
        .verifica([&] {
            return pergunta(QStringLiteral(" Confirma Exclusão ") + movimento + QStringLiteral(" Conteiner (") + numero + QLatin1Char(')'));
        })
        .grava([&](db::Connection& c) {
            // A listed visit goes with the flag and exit date the user saw. One that is not in
            // vistas_, possible because this method is public, goes by its id alone.
            if (entrada && vistas_.contains(crunId))
                dados::excluiEntrada(c, crunId, vistas_.value(crunId).first, vistas_.value(crunId).second);
            else if (entrada)
                dados::excluiEntrada(c, crunId);
            else
                dados::desfazSaida(c, crunId);
            // Logged after the data call, so an exclusion that throws leaves no log entry.
            GravaLog(numero, entrada ? QStringLiteral("Container(In) - Talvik") : QStringLiteral("Container(Out) - Talvik"),
                     QStringLiteral("Exclusao"), sessao().UsuarioLogin, QStringLiteral("Exclusao"));
        })
        .depois([&] {
            Mostra_Grid();
            Lista_Grid();
        })
        .executa();
}

}  // namespace qv
