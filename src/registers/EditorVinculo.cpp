/*
 * Builds the editors that link a cargo type, a partner line or a reefer-service provider to a
 * shipping line, and deletes those links from the line form's lists. The base constructor lays out
 * a code box and a name list joined by a ParCodigoNome; a subclass passes its captions and the
 * register to choose from. A save goes through Gravacao: check the choice, write through dados,
 * reload the list concerned, close the editor. The deletions take the same route without an
 * editor, starting from the list's current row and asking first.
 */
#include "registers/EditorVinculo.h"

#include "registers/dados/VinculosArmador.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace qv::reg {

// A null armador is accepted: the name label then stays empty, and a save finds line id 0 and
// stops in its check. The subclasses fill definicaoPar in the order table, code column, name
// column, id column and the filter that limits which rows can be chosen.
EditorVinculo::EditorVinculo(frmZIRArmador* armador, const Definicao& d, const DefinicaoPar& definicaoPar)
    : EditorArmador(armador, d.nome, d.titulo)
{
    auto* quadro = new QGroupBox(d.quadro, this);
    auto* g = new QGridLayout(quadro);
    rotuloArmador = new QLabel(quadro);
    rotuloArmador->setObjectName(d.nomeRotuloArmador);
    rotuloArmador->setMinimumWidth(260);
    poeCampo(g, 0, 0, d.rotuloArmador, rotuloArmador, 2);
    caixa = novaCaixa(quadro, d.caixa, d.tamanhoCodigo);
    poeCampo(g, 1, 0, d.rotuloCodigo, caixa);
    combo = new ComboNome(quadro);
    combo->setObjectName(d.combo);
    combo->setAccessibleName(QStringLiteral("Nome ") + d.rotuloCodigo);
    combo->setMinimumWidth(240);
    g->addWidget(combo, 1, 2);
    montaJanela(quadro);
    if (!d.escFecha)
        semEscFecha(this);
    // This has to follow montaJanela, which creates cmdGravar and cmdSair; before it both pointers
    // are null. The loop links neighbours: box to name list, name list to Gravar, Gravar to Sair.
    QWidget* ordem[] = {caixa, combo, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // The pair works on both widgets, so it comes after them. The saves take the chosen row from
    // its temEscolha() and id(), not from the text of the box.
    par = new ParCodigoNome(caixa, combo, definicaoPar);
    if (armador)
        rotuloArmador->setText(armador->nomeArmador());
    caixa->setFocus(Qt::OtherFocusReason);
}

// --- cargo types

frmZIRArmadorCargas::frmZIRArmadorCargas(frmZIRArmador* armador)
    : EditorVinculo(armador,
                    {.nome = QStringLiteral("frmZIRArmadorCargas"), .titulo = QStringLiteral("Armador/Cargas"), .quadro = QStringLiteral("Cargas"),
                     .rotuloArmador = QStringLiteral("Armador"), .nomeRotuloArmador = QStringLiteral("lblClientePrinc"),
                     .rotuloCodigo = QStringLiteral("Carga"), .caixa = QStringLiteral("txtCodCarga"), .combo = QStringLiteral("cboCarga"),
                     .escFecha = false},
                    // Only active cargo types.
                    {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"),
                     QStringLiteral("CARG_ATIVO = 'T'")})
{
}

// The check sets cargId and the write step uses it, both through references to locals, so the
// steps are valid only while this call runs. No search is made here for an existing link: a
// duplicate comes back from the database as a uniqueness error and is shown as the translated
// message.
void frmZIRArmadorCargas::gravar()
{
    qint64 armId = armador() ? armador()->idArmador() : 0;
    qint64 cargId = 0;
    // Read before the steps run, so the log row names the code as the box showed it when Gravar
    // was pressed.
    const QString documento = caixa->text();
    Gravacao(this)
        .verifica([&] {
            if (!par->temEscolha()) {
                aviso(QStringLiteral("Por favor Selecione a Carga !"));
                caixa->setFocus(Qt::OtherFocusReason);
                return false;
            }
            cargId = par->id().toLongLong();
            // An id of 0 means there is no line to link to, for instance because the form is gone;
            // the check then fails without a message of its own.
            return armId > 0;
        })
        .grava([&](db::Connection& c) {
            dados::gravaCarga(c, armId, cargId);
            GravaLog(documento, QStringLiteral("Arm/Cargas - Talvik"), QStringLiteral("Inclusao"), sessao().UsuarioLogin, QStringLiteral("Armador"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Carga já relacionada !"))
        .depois([&] {
            // The reload comes before the close, because an accepted close clears armador(). The
            // test is needed as the line form can be destroyed while the editor lives.
            if (armador())
                armador()->recarregaCargas();
            fechaFormulario(this);
        })
        .executa();
}

void excluiCargaDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeCargas();
    if (lista->linhaAtual() < 0)
        return;
    // Column 5 holds the cargo type's id and column 3 the code shown in the question. An empty id
    // converts to 0 and ends the deletion below, before anything is asked.
    const qint64 cargId = lista->valor(5).toLongLong();
    const QString codigo = lista->texto(3).trimmed();
    const qint64 armId = armador->idArmador();
    if (cargId <= 0)
        return;
    // Ids and code were copied from the row beforehand, so the link deleted is the one the
    // question names, even if the list's current row changes meanwhile. The link is found by the
    // pair of line and cargo type.
    Gravacao(armador)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma a exclusão do Codigo ( ") + codigo + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiCarga(c, armId, cargId); })
        .depois([&] { armador->recarregaCargas(); })
        .executa();
}

// --- partner lines

frmZIRAssocArmador::frmZIRAssocArmador(frmZIRArmador* armador)
    : EditorVinculo(armador,
                    {.nome = QStringLiteral("frmZIRAssocArmador"), .titulo = QStringLiteral("Armador Parceiro"),
                     .rotuloArmador = QStringLiteral("Cliente Princ."), .nomeRotuloArmador = QStringLiteral("lblClientePrinc"),
                     .rotuloCodigo = QStringLiteral("Armador"), .caixa = QStringLiteral("txtCodArmador"), .combo = QStringLiteral("cboArmador"),
                     .escFecha = false},
                    // Active shipping lines; not lessors.
                    {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                     QStringLiteral("ARM_TYPE = 'A' AND ARM_ATIVO = 'T'")})
{
}

// Follows the same steps as the cargo save. Both ids are ARM_ID values of type qint64, so swapping
// them in gravaParceiro would compile: the form's own line goes first, the chosen partner second.
void frmZIRAssocArmador::gravar()
{
    qint64 armId = armador() ? armador()->idArmador() : 0;
    qint64 parceiro = 0;
    const QString documento = caixa->text();
    Gravacao(this)
        .verifica([&] {
            if (!par->temEscolha()) {
                aviso(QStringLiteral("Por favor Selecione o Armador !"));
                caixa->setFocus(Qt::OtherFocusReason);
                return false;
            }
            parceiro = par->id().toLongLong();
            return armId > 0;
        })
        .grava([&](db::Connection& c) {
            dados::gravaParceiro(c, armId, parceiro);
            GravaLog(documento, QStringLiteral("Arm/Parceiro - Talvik"), QStringLiteral("Inclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Armador"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Armador já relacionado !"))
        .depois([&] {
            if (armador())
                armador()->recarregaParceiros();
            fechaFormulario(this);
        })
        .executa();
}

void excluiParceiroDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeParceiros();
    if (lista->linhaAtual() < 0)
        return;
    // Column 0 identifies the link itself, so this deletion needs no line id, unlike the one for
    // cargo types. An empty or zero id ends here without a question.
    const qint64 id = lista->valor(0).toLongLong();
    const QString codigo = lista->texto(1).trimmed();
    if (id <= 0)
        return;
    Gravacao(armador)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma exclusão do Armador ( ") + codigo + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) {
            // Logged after every confirmed delete, also when another workstation removed the row first.
            dados::excluiParceiro(c, id);
            GravaLog(codigo, QStringLiteral("Arm/Parceiro - Talvik"), QStringLiteral("Exclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Armador"));
        })
        .depois([&] { armador->recarregaParceiros(); })
        .executa();
}

// --- reefer-service providers

frmArmRelRefServ::frmArmRelRefServ(frmZIRArmador* armador)
    : EditorVinculo(armador,
                    {.nome = QStringLiteral("frmArmRelRefServ"), .titulo = QStringLiteral("Relacionar Prestador de Serviço de Reefer Service"),
                     .rotuloArmador = QStringLiteral("Armador "), .nomeRotuloArmador = QStringLiteral("lblArmador"),
                     .rotuloCodigo = QStringLiteral("Codigo"), .caixa = QStringLiteral("txtCodRef"), .combo = QStringLiteral("cboRef")},
                    // Providers still in the register.
                    {QStringLiteral("REEFER_SERVICE"), QStringLiteral("REF_CODE"), QStringLiteral("REF_NOME"), QStringLiteral("REF_ID"),
                     QStringLiteral("REF_COMPLETED IS NULL")})
{
}

void frmArmRelRefServ::gravar()
{
    qint64 armId = armador() ? armador()->idArmador() : 0;
    qint64 refId = 0;
    // Shared rather than a plain local because procuraGravada keeps its own copy of the pointer:
    // the write step stores the new link's id in it, and a later search reads that same value. It
    // holds 0 until a write has succeeded.
    auto novo = std::make_shared<qint64>(0);   // the link the writes added
    Gravacao(this)
        .verifica([&] {
            if (!par->temEscolha()) {
                aviso(QStringLiteral("Por favor informe o Código !"));
                return false;
            }
            refId = par->id().toLongLong();
            // Tested after the choice, so when both are lacking the user is told about the code
            // first. Unlike the other two saves, this one explains that the line must be stored
            // before it can be linked.
            if (armId <= 0) {
                aviso(QStringLiteral("Grave o Armador antes de incluir o Reefer Service !"));
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) { *novo = dados::gravaReefer(c, armId, refId); })
        // A provider may be linked twice: after a commit whose answer was lost the link is looked for
        // by its id.
        .procuraGravada([novo](db::Connection& c) -> std::optional<bool> { return dados::reeferGravado(c, *novo); })
        .depois([&] {
            if (armador())
                armador()->recarregaReefer();
            fechaFormulario(this);
        })
        .executa();
}

void excluiReeferDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeReefer();
    if (lista->linhaAtual() < 0)
        return;
    // This is the link's id, not the provider's. With one provider linked twice, it removes the
    // selected link and leaves the other, which a pair of line and provider could not tell apart.
    const qint64 id = lista->valor(0).toLongLong();
    const QString codigo = lista->texto(1).trimmed();
    Gravacao(armador)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma a exclusão do Codigo ( ") + codigo + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiReefer(c, id); })
        .depois([&] { armador->recarregaReefer(); })
        .executa();
}

}  // namespace qv::reg
