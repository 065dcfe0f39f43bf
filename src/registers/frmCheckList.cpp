/*
 * Sets up the list and edit windows for the items in VISUAL_CHECK. Two definition functions
 * describe the list and the form, and the base classes do the work from them. The form binds its
 * boxes to columns through campos, except for the registration date, which it only displays. That
 * date enters the row through the valores() override, which adds it to the base's values when the
 * row is new.
 */
#include "registers/frmCheckList.h"

#include "registers/dados/CheckList.h"
#include "common/Banco.h"
#include "common/Teclado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv::reg {

namespace {

// STATUS counts the opposite way to the word shown: 1 is switched off and reads NAO, 0 is active
// and reads SIM. Null or any other number matches no branch and gives null.
const QString kAtivo = QStringLiteral("CASE WHEN STATUS=1 THEN 'NAO' WHEN STATUS=0 THEN 'SIM' END");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRCheckList");
    d.titulo = QStringLiteral("Cadastro de CheckList");
    d.tabela = QStringLiteral("VISUAL_CHECK");
    d.campoId = QStringLiteral("ID");
    d.rotina = QStringLiteral("CheckList - Talvik");
    d.programa = QStringLiteral("CheckList");
    // An item has no code of its own: its id is its code, in the log too.
    d.documentoEhId = true;
    // Only the title is taken from the list, at position 2 after the hidden ID (0) and the visible
    // code (1). The description, status and date are not among the columns mapped here.
    d.colunasDaGrade = {{2, QStringLiteral("TITULO")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoCheckList()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmCheckList");
    d.titulo = QStringLiteral("CheckList - Cadastro");
    d.grade = QStringLiteral("grdCheckList");
    d.tabela = QStringLiteral("VISUAL_CHECK");
    d.campoId = QStringLiteral("ID");
    d.filtro = QStringLiteral("COMPLETED IS NULL");
    // The id is selected twice: hidden under its own name as the row's key, and visible as CODIGO.
    // The second name is the one the txtCodigo search below refers to, so the two must change
    // together.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("ID"), .campo = QStringLiteral("ID"), .oculta = true,
         .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("ID"), .campo = QStringLiteral("CODIGO"),
         .larguraTwips = 900, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Descricao"), .expressao = QStringLiteral("TITULO"), .campo = QStringLiteral("TITULO"),
         .larguraTwips = 4200},
        {.titulo = QStringLiteral("Ativo"), .expressao = kAtivo, .campo = QStringLiteral("Ativo"), .larguraTwips = 700,
         .alinhamento = Qt::AlignCenter},
    };
    // The boxes of the "Procura" frame search by code (the id) and by title.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("CODIGO")}, {QStringLiteral("txtNome"), QStringLiteral("TITULO")}};
    d.naoEncontrado = QStringLiteral("CheckList não encontrado !");
    d.ordenaPeloCabecalho = false;
    d.teclasDoFormulario = false;
    d.botaoExcluir = QStringLiteral("cmdExc");
    // Position 2 is the title, so the question names the item by its description and not by its
    // number.
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral("Confirma exclusão do CheckList ( ");
    d.registro = QStringLiteral("CheckList");
    // Only COMPLETED is marked, which is enough to drop the row from the filter above. No mark is
    // listed for STATUS.
    d.marcasExclusao = {{QStringLiteral("COMPLETED"), QStringLiteral("T")}};
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("CheckList - Talvik");
    d.programaExclusao = QStringLiteral("CheckList");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRCheckList(n); };
    return d;
}

frmCheckList::frmCheckList(QWidget* pai) : FrmNavegacao(definicaoCheckList(), pai) {}

frmZIRCheckList::frmZIRCheckList(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    // It may be minimised, not maximised.
    setProperty("qvSemMinimizar", false);
    auto* quadro = new QGroupBox(QStringLiteral("CheckList"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID "), rotuloId);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 1, 0, QStringLiteral("Nome"), txtNome, 2);
    rtbDescricao = new QPlainTextEdit(quadro);
    rtbDescricao->setObjectName(QStringLiteral("rtbDescricao"));
    rtbDescricao->setMinimumHeight(90);
    // Enter moves on from the description as from any field: it holds no line break.
    enterAvanca(rtbDescricao);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), rtbDescricao, 2);
    // The box is worded in the negative: a tick means the item is off. The binding below lists the
    // switched-off value first for that reason.
    chkDesativar = new QCheckBox(QStringLiteral("Desativar"), quadro);
    chkDesativar->setObjectName(QStringLiteral("chkDesativar"));
    g->addWidget(chkDesativar, 3, 1);
    lblDtCadasrtro = new QLabel(quadro);
    lblDtCadasrtro->setObjectName(QStringLiteral("lblDtCadasrtro"));
    poeCampo(g, 4, 0, QStringLiteral("Dt.Cadastro"), lblDtCadasrtro);
    montaJanela(quadro);
    QWidget* ordem[] = {txtNome, rtbDescricao, chkDesativar, cmdGravar, cmdSair};
    // Links each control to its predecessor, so the loop begins at the second one.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // One set of flags for both the title and the description, so that the two texts are
    // normalised alike.
    const unsigned texto = NormalizacaoPadrao | SemAcentos;
    campos.texto(txtNome, QStringLiteral("TITULO"))
        .normaliza(texto)
        .obrigatorio(QStringLiteral("Informe a Descrição do ChekList !"))
        .vazioSoAparado();
    campos.texto(rtbDescricao, QStringLiteral("DESCRICAO")).normaliza(texto);
    // The first value goes with the tick and the second with the empty box. Swapping them would
    // turn every item's state round on saving.
    campos.marca(chkDesativar, QStringLiteral("STATUS"), dados::kCheckListDesativado, dados::kCheckListAtivo);
    // The three functions fill the label from the stored value, give the value to save, and clear
    // the label. The middle one returns nullopt, meaning no value at all, which differs from
    // returning a null to be stored.
    campos.proprio(
        lblDtCadasrtro, QStringLiteral("DATA_CADASTRO"),
        [this](const QVariant& v) {
            // A null or unreadable date gives an invalid QDateTime, and the label is then left
            // empty. A valid one shows as, for example, 05/03/2024 14:07.
            const QDateTime d = db::Connection::dataHora(v);
            lblDtCadasrtro->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString());
        },
        // Written by valores() on a new row only.
        []() -> std::optional<QVariant> { return std::nullopt; }, [this] { lblDtCadasrtro->clear(); });
}

// Extends the base's list of column values instead of replacing it, so the fields bound in the
// constructor are still collected there.
QList<FrmEdicao::Valor> frmZIRCheckList::valores()
{
    QList<Valor> vs = FrmEdicao::valores();
    // Registered once, at the first save, by the server's clock (to the minute), whatever the
    // workstation's clock says.
    if (!alteracao()) {
        QDateTime agora = banco().agoraServidor();
        // Cuts the seconds off rather than rounding: 14:07:52 becomes 14:07:00. The date part
        // stays as the server gave it.
        agora.setTime(QTime(agora.time().hour(), agora.time().minute()));
        vs.append({QStringLiteral("DATA_CADASTRO"), agora});
    }
    // For an existing row this is the base's list unchanged, so a later save does not move the
    // registration date.
    return vs;
}

}  // namespace qv::reg
