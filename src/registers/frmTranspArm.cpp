/*
 * Edits the value charged for transport to one terminal with one container size, and deletes such
 * a value from the list of the owning form. The constructor builds the window, wires the terminal
 * look-up and, for a change, fills the controls from the list's current row. gravar() then checks
 * the controls, copies them into a plain record, writes it and has the owner reload its list.
 * alteracao_ and id_ carry the choice between a new row and a change from the constructor to the
 * save, and retrato_ carries the row's values as they stood when it was opened.
 */
#include "registers/frmTranspArm.h"

#include "registers/dados/VinculosArmador.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>

namespace qv::reg {

frmTranspArm::frmTranspArm(frmZIRArmador* armador, bool alteracao)
    : EditorArmador(armador, QStringLiteral("frmTranspArm"), QStringLiteral("Valores do Transporte")), alteracao_(alteracao)
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    cboTam = new QComboBox(quadro);
    cboTam->setObjectName(QStringLiteral("cboTam"));
    cboTam->addItems({QStringLiteral("20"), QStringLiteral("40")});
    // Starts with no size chosen, so that both the terminal check and the save can tell "not
    // chosen" from 20, which is index 0.
    cboTam->setCurrentIndex(-1);
    poeCampo(g, 0, 0, QStringLiteral("Tamanho"), cboTam);
    txtTpTransp = novaCaixa(quadro, QStringLiteral("txtTpTransp"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Terminal"), txtTpTransp);
    cboTpTransp = new ComboNome(quadro);
    cboTpTransp->setObjectName(QStringLiteral("cboTpTransp"));
    cboTpTransp->setAccessibleName(QStringLiteral("Nome do Terminal"));
    cboTpTransp->setMinimumWidth(240);
    g->addWidget(cboTpTransp, 1, 2);
    txtVlr = novaCaixa(quadro, QStringLiteral("txtVlr"));
    txtVlr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poeCampo(g, 2, 0, QStringLiteral("Valor"), txtVlr);
    montaJanela(quadro);
    // No keys of its own: Enter stays where it is typed and Esc does not close it.
    semConvencoes(this);
    QWidget* ordem[] = {cboTam, txtTpTransp, cboTpTransp, txtVlr, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    DefinicaoPar terminais{QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID")};
    // The pair does not search by itself on leaving the box: the handler below makes its checks
    // first and then calls mostraCodigo().
    terminais.buscaAoSair = false;
    terminal = new ParCodigoNome(txtTpTransp, cboTpTransp, terminais);
    // Including: a size first, and a terminal and size the line has are told, each time, before the
    // terminal is looked up; changing: the look-up only. A code told so keeps its text, but the name
    // list no longer holds the terminal an earlier code found: the save asks for a terminal instead
    // of writing that other one.
    aoPerderFoco(txtTpTransp, [this](QWidget*) {
        try {
            if (!alteracao_ && !aparaEspacos(txtTpTransp->text()).isEmpty()) {
                const auto esvaziaNome = [this] {
                    cboTpTransp->clear();
                    cboTpTransp->setEditText(QString());
                };
                if (cboTam->currentIndex() < 0) {
                    esvaziaNome();
                    aviso(QStringLiteral("Fvr. Selecionar o Tamanho !"));
                    cboTam->setFocus(Qt::OtherFocusReason);
                    return;
                }
                // The code is put in capitals and trimmed for the query only: " abc " with size 40
                // asks for "ABC" and "40", and the box keeps its text. The this-> is needed
                // because the bare name is the constructor's parameter, which the lambda does not
                // capture.
                if (this->armador() &&
                    dados::transporteDoArmador(banco(), this->armador()->idArmador(), aparaEspacos(txtTpTransp->text().toUpper()), cboTam->currentText())) {
                    esvaziaNome();
                    aviso(QStringLiteral("Tipo de Transporte já Cadastrado !"));
                    txtTpTransp->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
            // Reached with an empty box too, and directly for a change, which skips both checks
            // above.
            terminal->mostraCodigo(txtTpTransp->text());
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });

    GradeLista* lista = armador ? armador->gradeTransportes() : nullptr;
    // A change with no list or no current row has nothing to open, so it turns into an inclusion.
    // Resetting alteracao_ matters: gravar() would otherwise take id_, still 0, for a row being
    // changed.
    if (!alteracao_ || !lista || lista->linhaAtual() < 0) {
        alteracao_ = false;
        return;
    }
    id_ = lista->valor(0).toLongLong();
    try {
        retrato_ = dados::RetratoLinha(QStringLiteral("ARMADOR_TRANSPORTE"), QStringLiteral("ARM_TRANSP_ID"),
                                       {QStringLiteral("TERM_ID"), QStringLiteral("ARM_TRANSP_TAM"), QStringLiteral("ARM_TRANSP_VLR")});
        // The snapshot comes from the database while the list may have been loaded earlier, so the
        // two are compared on the same three columns. A failure here is told and the filling below
        // still goes on.
        retrato_.tira(banco(), id_);
        confrontaComLista(retrato_, lista, {QStringLiteral("TERM_ID"), QStringLiteral("ARM_TRANSP_TAM"), QStringLiteral("ARM_TRANSP_VLR")});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // The row's own terminal: a code that another terminal repeats must not pick that one.
    const QVariant termId = lista->linhas().at(lista->linhaAtual()).value(QStringLiteral("TERM_ID"));
    // The condition holds for this one fill. It is emptied right after, so that a code typed later
    // is searched among all terminals again.
    terminal->defineCondicaoDoCodigo(QStringLiteral("TERM_ID = ?"), {termId});
    preenchimento()->preenche(terminal, lista->texto(1).trimmed(), Preenchimento::Modo::Correcao);
    terminal->defineCondicaoDoCodigo(QString());
    // "20" picks 20, any other stored size 40.
    const bool vinte = lista->texto(3).trimmed() == QLatin1String("20");
    // Indexes follow the order of addItems() above: 0 is 20 and 1 is 40.
    preenchimento()->preencheProprio(cboTam, lista->valor(3), [this, vinte] { cboTam->setCurrentIndex(vinte ? 0 : 1); });
    // Shown with two decimals in the current locale: 1234.5 reads 1.234,50 in Brazilian
    // Portuguese.
    preencheNumero(txtVlr, lista->valor(4), QLocale().toString(lista->valor(4).toDouble(), 'f', 2));
}

void frmTranspArm::gravar()
{
    // The steps below share these locals by reference: the verification fills v and documento, the
    // write sets gravado, and the last step reads it.
    dados::ValorTransporte v;
    QString documento;
    qint64 gravado = 0;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            const auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (cboTam->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecionar o Tamanho do Container !"), cboTam);
            // Tests the choice in the name list, not the text of the code box, so a code refused
            // as a duplicate is stopped here although it is still typed.
            if (!terminal->temEscolha())
                return recusa(QStringLiteral("Por favor selecionar o Terminal !"), txtTpTransp);
            if (aparaEspacos(txtVlr->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digitar o Valor !"), txtVlr);
            // Stored as "0" put in front of the text: a signed text is no number there.
            const auto valor = numeroLido(txtVlr, [this] { return leNumeroSemSinal(txtVlr->text()); });
            if (!valor)
                return recusa(QStringLiteral("Por favor informe um número válido em Valor !"), txtVlr);
            // Id 0 asks for an inclusion; a change passes the id of the row it opened.
            v.id = alteracao_ ? id_ : 0;
            v.armId = armador() ? armador()->idArmador() : 0;
            // An owner that was not saved yet has no positive id for the value to refer to. No
            // control can mend that, hence the null focus.
            if (v.armId <= 0)
                return recusa(QStringLiteral("Grave o Armador antes de incluir o Valor do Transporte !"), nullptr);
            v.termId = terminal->id().toLongLong();
            v.tamanho = cboTam->currentText();
            v.valor = *valor;
            documento = txtTpTransp->text();
            return true;
        })
        .grava([&](db::Connection& c) {
            bool incluido = false;
            gravado = dados::gravaTransporte(c, v, &incluido);
            // The log follows what the write reports, not alteracao_: an inclusion that lands on
            // an existing terminal and size is logged as "Alteracao".
            GravaLog(documento, QStringLiteral("Vl.Transporte - Talvik"), incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Tp.Transporte"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Tipo de Transporte já Cadastrado !"), txtTpTransp)
        .depois([&] {
            if (armador())
                armador()->recarregaTransportes(gravado);
            fechaFormulario(this);
        })
        .executa();
}

void excluiTransporteDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeTransportes();
    if (!lista->carregada() || lista->linhaAtual() < 0) {
        aviso(QStringLiteral("Valores não cadastrados !"));
        return;
    }
    // Id, code and owner are read before the question, so the row deleted is the one the question
    // named, wherever the list stands afterwards. A row without a positive id ends here silently.
    const qint64 id = lista->valor(0).toLongLong();
    const QString codigo = lista->texto(1).trimmed();
    const qint64 armId = armador->idArmador();
    if (id <= 0)
        return;
    Gravacao(armador)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma a exclusão do Codigo ( ") + codigo + QStringLiteral(" ) ? ")); })
        // The value goes without a log row of its own.
        .grava([&](db::Connection& c) { dados::excluiTransporte(c, armId, id); })
        .depois([&] { armador->recarregaTransportes(); })
        .executa();
}

}  // namespace qv::reg
