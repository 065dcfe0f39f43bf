/*
 * Builds the form for one time band (weekday, size 20 or 40, start and end hour, value), saves it,
 * and deletes a band straight from the list. The constructor lays out the boxes and, for a change,
 * fills them from the current row of the list behind it and takes a snapshot of the stored row.
 * gravar hands that snapshot, the checks, the write and the follow-up to one Gravacao chain. id_
 * links the two: it stays 0 for a new band and holds the stored id for a change. After a save or a
 * delete the list is read again.
 */
#include "registers/frmZIRArmadorInOut.h"

#include "common/Preenchimento.h"

#include "registers/dados/Handling.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "shell/Sessao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace qv::reg {

namespace {

const QString kTitulo = QStringLiteral("Importante");
// What the hour boxes give while no digit is typed. Only a wholly blank box equals it: a part
// typed one, such as 08:__:__, differs and is left to the validity check in gravar.
const QString kHoraVazia = QStringLiteral("__:__:__");
const QString kMascara = QStringLiteral("##:##:##");

// Shows a stored hour in a masked box. The text goes in trimmed, because under a mask the position
// of each character decides which blank it fills.
void mostraHora(QLineEdit* caixa, const QString& texto)
{
    caixa->setInputMask(QString());
    caixa->setText(texto.trimmed());
    defineMascara(caixa, kMascara);
}

// The hour typed in a box, or an invalid QTime when the text is blank, incomplete or out of range.
// Callers test isValid() before using it.
QTime hora(const QLineEdit* caixa)
{
    return QTime::fromString(textoMascarado(caixa), QStringLiteral("HH:mm:ss"));
}

}  // namespace

// With alteracao false, or with no current row to change, the form stays blank and id_ stays 0, so
// the save is one of a new band.
frmZIRArmadorInOut::frmZIRArmadorInOut(frmZIRArmador* armador, bool alteracao)
    : EditorArmador(armador, QStringLiteral("frmZIRArmadorInOut"), QStringLiteral("Cadastro do Valor de Gate In e Out"))
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    cboDiaSemana = new QComboBox(quadro);
    cboDiaSemana->setObjectName(QStringLiteral("cboDiaSemana"));
    // The entry at index d - 1 stands for weekday d, and gravar adds the 1 back: index 2 is saved
    // as day 3. The entries must stay in this order with none put before them.
    for (int d = 1; d <= 7; ++d)
        cboDiaSemana->addItem(dados::nomeDiaSemana(d));
    // Qt selects the first entry when items are added to an empty combo. Clearing the choice lets
    // gravar tell that no weekday was picked.
    cboDiaSemana->setCurrentIndex(-1);
    poeCampo(g, 0, 0, QStringLiteral("Dia da Semana"), cboDiaSemana, 3);
    auto* tamanho = new QWidget(quadro);
    auto* lt = new QHBoxLayout(tamanho);
    lt->setContentsMargins(0, 0, 0, 0);
    opt20 = new QRadioButton(QStringLiteral("20"), tamanho);
    opt20->setObjectName(QStringLiteral("opt20"));
    opt40 = new QRadioButton(QStringLiteral("40"), tamanho);
    opt40->setObjectName(QStringLiteral("opt40"));
    lt->addWidget(opt20);
    lt->addWidget(opt40);
    lt->addStretch();
    // Only one size can be on at a time. Neither is checked at first, so a new band has no size
    // until the user picks one.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(opt20);
    grupo->addButton(opt40);
    auto* rTamanho = new QLabel(QStringLiteral("Tamanho"), quadro);
    rTamanho->setBuddy(opt20);
    g->addWidget(rTamanho, 1, 0);
    g->addWidget(tamanho, 1, 1, 1, 3);
    rozHoraInicial = novaCaixa(quadro, QStringLiteral("rozHoraInicial"));
    defineMascara(rozHoraInicial, kMascara);
    selecionaAoFocar(rozHoraInicial);
    poeCampo(g, 2, 0, QStringLiteral("Hora/Inicial"), rozHoraInicial);
    rozHoraFinal = novaCaixa(quadro, QStringLiteral("rozHoraFinal"));
    defineMascara(rozHoraFinal, kMascara);
    selecionaAoFocar(rozHoraFinal);
    poeCampo(g, 2, 2, QStringLiteral("Hora/Final"), rozHoraFinal);
    txtVlrHandling = novaCaixa(quadro, QStringLiteral("txtVlrHandling"));
    txtVlrHandling->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poeCampo(g, 3, 0, QStringLiteral("Valor"), txtVlrHandling);
    montaJanela(quadro);
    QWidget* ordem[] = {cboDiaSemana, opt20, opt40, rozHoraInicial, rozHoraFinal, txtVlrHandling, cmdGravar, cmdSair};
    // Each step links a control to the one before it, hence the start at 1: eight controls make
    // seven links.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Only told, whatever control takes the focus (Sair too): the focus goes where the user sent it.
    aoPerderFoco(rozHoraInicial, [this](QWidget*) {
        // A blank box does not parse either, so passing through it without typing also brings the
        // message. gravar checks the hour again, since nothing here stops the user from going on.
        if (!hora(rozHoraInicial).isValid())
            aviso(QStringLiteral("Hora Inicial Invalida !"), QStringLiteral("Imporante !"));
    });
    aoPerderFoco(rozHoraFinal, [this](QWidget*) {
        if (!hora(rozHoraFinal).isValid())
            aviso(QStringLiteral("Hora Final Invalida !"), QStringLiteral("Imporante !"));
    });

    // An editor opened without a line's form has no list to read and is treated as an inclusion.
    GradeLista* lista = armador ? armador->gradeFaixas() : nullptr;
    if (!alteracao || !lista || lista->linhaAtual() < 0)
        return;
    Ampulheta a;
    // Column 0 of the list holds the band's id. It is taken before the snapshot is read, so the
    // form is still filled as a change of this band if that read fails.
    id_ = lista->valor(0).toLongLong();
    try {
        retrato_ = dados::RetratoLinha(QStringLiteral("HANDLING_IN_OUT"), QStringLiteral("HAND_ID"),
                                       {QStringLiteral("HAND_DIA_SEMANA"), QStringLiteral("HAND_TAMANHO"), QStringLiteral("HAND_HR_INICIAL"),
                                        QStringLiteral("HAND_HR_FINAL"), QStringLiteral("HAND_VALOR")});
        retrato_.tira(banco(), id_);
        // These are the columns the boxes are filled from below, in the order of list columns 1 to
        // 5. A column added to the list has to be kept in step here and in the fills.
        confrontaComLista(retrato_, lista,
                          {QStringLiteral("HAND_DIA_SEMANA"), QStringLiteral("HAND_TAMANHO"), QStringLiteral("HAND_HR_INICIAL"),
                           QStringLiteral("HAND_HR_FINAL"), QStringLiteral("HAND_VALOR")});
    } catch (const std::exception& e) {
        // The wait cursor is undone before the message, which waits for the user.
        a.restaura();
        mostraFalha(e);
    }
    Preenchimento* fill = preenchimento();
    const QString dia = lista->texto(1).trimmed();
    // A weekday text that is not among the entries gives index -1, that is no choice, and gravar
    // then asks for one. The text is captured by value, so the lambda does not depend on the
    // list's current row.
    fill->preencheProprio(cboDiaSemana, lista->valor(1), [this, dia] { cboDiaSemana->setCurrentIndex(cboDiaSemana->findText(dia)); });
    const QString tam = lista->texto(2).trimmed();
    // Any stored size other than 20 or 40 leaves both buttons off, and the save asks for the size.
    opt20->setChecked(tam == QLatin1String("20"));
    opt40->setChecked(tam == QLatin1String("40"));
    // The mask is taken off while the stored hour goes in, so that it is placed as stored.
    const QString inicio = lista->texto(3);
    const QString fim = lista->texto(4);
    fill->preencheProprio(rozHoraInicial, lista->valor(3), [this, inicio] { mostraHora(rozHoraInicial, inicio); });
    fill->preencheProprio(rozHoraFinal, lista->valor(4), [this, fim] { mostraHora(rozHoraFinal, fim); });
    // The stored number goes along with its text, which shows two decimals in the default locale:
    // 1234.5 reads 1.234,50 under Brazilian settings.
    preencheNumero(txtVlrHandling, lista->valor(5), QLocale().toString(lista->valor(5).toDouble(), 'f', 2));
}

// The steps below capture the locals by reference, so they may run only while this call is active.
// The look-up after a lost answer holds its own copy of the shared pointer instead.
void frmZIRArmadorInOut::gravar()
{
    dados::FaixaHandling f;
    qint64 gravada = 0;
    auto nova = std::make_shared<qint64>(0);   // the band the writes added, if they added one
    Gravacao(this, kTitulo)
        .confereLinha(retrato_)
        .verifica([&] {
            // Tells the reason, puts the focus on the box to correct and returns false, so a check
            // can end with a single return.
            const auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto, kTitulo);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (cboDiaSemana->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor, informe o dia da Semana !"), cboDiaSemana);
            if (!opt20->isChecked() && !opt40->isChecked())
                return recusa(QStringLiteral("Por favor, informa o tamanho !"), opt20);
            if (textoMascarado(rozHoraInicial) == kHoraVazia)
                return recusa(QStringLiteral("Por favor a hora inicial !"), rozHoraInicial);
            if (textoMascarado(rozHoraFinal) == kHoraVazia)
                return recusa(QStringLiteral("Por favor a hora final !"), rozHoraFinal);
            // The leading 0 makes an empty box read as 0, which is then refused as a missing value
            // rather than as an invalid number.
            const auto valor =
                numeroLido(txtVlrHandling, [this] { return leNumero(QStringLiteral("0") + aparaEspacos(txtVlrHandling->text())); });
            if (!valor)
                return recusa(QStringLiteral("Por favor informe um número válido em Valor !"), txtVlrHandling);
            // Only a value of 0 is refused; the stored value is then taken to the nearest hundredth.
            if (*valor == 0.0)
                return recusa(QStringLiteral("Por favor informe o valor !"), txtVlrHandling);
            // A time the clock does not have (25:00:00, a part typed) is not a band's edge.
            if (!hora(rozHoraInicial).isValid())
                return recusa(QStringLiteral("Hora Inicial Invalida !"), rozHoraInicial);
            if (!hora(rozHoraFinal).isValid())
                return recusa(QStringLiteral("Hora Final Invalida !"), rozHoraFinal);
            // The band is filled only after every check has passed, so the write does not see a
            // half-read form.
            f.id = id_;
            f.armId = armador() ? armador()->idArmador() : 0;
            f.diaSemana = cboDiaSemana->currentIndex() + 1;
            // One of the two buttons is known to be on here, so not 20 means 40.
            f.tamanho = opt20->isChecked() ? 20 : 40;
            f.inicio = hora(rozHoraInicial);
            f.fim = hora(rozHoraFinal);
            f.valor = *valor;
            return true;
        })
        .grava([&](db::Connection& c) {
            bool incluida = false;
            gravada = dados::gravaFaixa(c, f, &incluida);
            *nova = incluida ? gravada : 0;
            // The log row is filed under the size, as the text 20 or 40, and not under the band's
            // id.
            GravaLog(QString::number(f.tamanho), QStringLiteral("Faixa(GI/GO) - Talvik"),
                     incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                     QStringLiteral("Faixas"));
        })
        // The line was deleted from the table meanwhile.
        .traduz(db::TipoErro::ChaveEstrangeira, QStringLiteral("Armador não encontrado !"))
        // Bands may repeat: after a commit whose answer was lost a new band is looked for by its id; a
        // change of a stored one cannot be told so.
        .procuraGravada([nova](db::Connection& c) -> std::optional<bool> {
            // No new id means that the write changed a stored band or did not get as far as adding
            // one; the answer is then "unknown", not "not saved".
            if (*nova <= 0)
                return std::nullopt;
            return dados::faixaGravada(c, *nova);
        })
        .depois([&] {
            // The form closes last, after the list has been read again with the saved band's id.
            id_ = gravada;
            if (armador())
                armador()->recarregaFaixas(gravada);
            fechaFormulario(this);
        })
        .executa();
}

// The armador must not be null here, unlike in the editor, which copes with none.
void excluiFaixaDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeFaixas();
    if (!lista->carregada() || lista->linhaAtual() < 0)
        return;
    // The id and the question's text are both taken before asking, so the band deleted is the one
    // the question named, even if the list's current row changes meanwhile.
    const qint64 id = lista->valor(0).toLongLong();
    const QString texto = QStringLiteral(" Confirma exclusão( ") + lista->texto(1) + QStringLiteral(" - ") + lista->texto(3) +
                          QStringLiteral(" - ") + lista->texto(4) + QStringLiteral(" ) ? ");
    // The question takes the place of the check: answering no returns false, just as a refused
    // field does in gravar.
    Gravacao(armador, kTitulo)
        .verifica([&] { return pergunta(texto, kTitulo); })
        .grava([&](db::Connection& c) { dados::excluiFaixa(c, id); })
        .depois([&] { armador->recarregaFaixas(); })
        .executa();
}

}  // namespace qv::reg
