/*
 * Builds the carrier register: the browse definition over TRANSPORT and the edit form, the fullest
 * of these registers. Simple boxes are bound to their columns by chained rules, but the partner
 * combo and the CNPJ have callbacks of their own for loading, reading and clearing. The CNPJ also
 * shares a record of what was loaded, kept by preenchimento(), so that a stored text the box
 * cannot show whole survives a save. A wrong CNPJ is reported on leaving the box and again by
 * valida(), which the base class's checks alone can make fail.
 */
#include "registers/FrmTransp.h"

#include "shell/Sessao.h"
#include "common/ComboDigitavel.h"
#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// The grid cell carries this display text under the field name TRANSP_PARC, not the stored letter.
// It must not be fed to the partner combo: its loader looks for N, so the empty text shown for N
// would select SIM.
const QString kParceiro = QStringLiteral(
    "CASE WHEN TRANSP_PARC='S' THEN 'SIM' WHEN TRANSP_PARC='N' THEN '' WHEN TRANSP_PARC IS NULL THEN '' END");
// Without an ELSE, every value but F gives null, so carriers in use show a blank cell.
const QString kDesativado = QStringLiteral("CASE WHEN TRANSP_ATIVO='F' THEN 'SIM' END");

// No colunasDaGrade is set, unlike in the ship, port and container type forms: the grid's partner
// and deactivated columns hold display texts that the fields could not use.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRTransp");
    d.ampulhetaAoCarregar = false;
    d.titulo = QStringLiteral("Cadastro de Transportadora");
    d.tabela = QStringLiteral("TRANSPORT");
    d.campoId = QStringLiteral("TRANSP_ID");
    d.rotina = QStringLiteral("Transportadora - Talvik");
    d.programa = QStringLiteral("Transportadora");
    d.colunaDocumento = QStringLiteral("TRANSP_CODE");
    // The log names the carrier by the code box as typed: the save never writes the box back.
    d.documentoComoDigitado = true;
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoTransportadoras()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("FrmTransp");
    d.titulo = QStringLiteral("Transportadoras - Cadastro");
    d.grade = QStringLiteral("grdTransp");
    d.tabela = QStringLiteral("TRANSPORT");
    d.campoId = QStringLiteral("TRANSP_ID");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("TRANSP_ID"), .campo = QStringLiteral("TRANSP_ID"),
         .larguraTwips = 675, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("TRANSP_CODE"),
         .campo = QStringLiteral("TRANSP_CODE"), .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("TRANSP_NOME"), .campo = QStringLiteral("TRANSP_NOME"),
         .larguraTwips = 4035},
        {.titulo = QStringLiteral("Parceiro"), .expressao = kParceiro, .campo = QStringLiteral("TRANSP_PARC"),
         .larguraTwips = 900, .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Desativado"), .expressao = kDesativado, .campo = QStringLiteral("Ativo"),
         .larguraTwips = 1000, .alinhamento = Qt::AlignCenter},
    };
    // Both names must be the campo of a column above. The partner and deactivated columns have no
    // search box.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("TRANSP_CODE")},
                  {QStringLiteral("txtNome"), QStringLiteral("TRANSP_NOME")}};
    d.naoEncontrado = QStringLiteral("Transportadora não encontrado !");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão da Transportadora ( ");
    // Entry is tested before exit, so a carrier used in both is refused with the entry message.
    d.usos = {
        {QStringLiteral("TRANSP_ID_IN"), QStringLiteral("Exclusão cancelada, transportadora em uso na entrada dos containers !")},
        {QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("Exclusão cancelada, transportadora em uso na saida dos containers !")},
    };
    d.registro = QStringLiteral("Transportadora");
    d.rotinaExclusao = QStringLiteral("Transportadora - Talvik");
    d.programaExclusao = QStringLiteral("Transportadora");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRTransp(n); };
    return d;
}

FrmTransp::FrmTransp(QWidget* pai) : FrmNavegacao(definicaoTransportadoras(), pai) {}

frmZIRTransp::frmZIRTransp(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Transportadora"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("Nº ID"), rotuloId);
    chkVip = new QCheckBox(QStringLiteral("Faixa/Vip"), quadro);
    chkVip->setObjectName(QStringLiteral("chkVip"));
    g->addWidget(chkVip, 0, 2);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 15);
    poeCampo(g, 1, 0, QStringLiteral("Código "), txtCode);
    cboPar = new QComboBox(quadro);
    cboPar->setObjectName(QStringLiteral("cboPar"));
    cboPar->setEditable(true);
    // The combo accepts typing, and NoInsert keeps typed text from becoming a new item on Enter.
    // The callbacks below depend on the list staying at two items, SIM at 0 and NAO at 1.
    cboPar->setInsertPolicy(QComboBox::NoInsert);
    cboPar->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    // Starts with no choice, so that a new carrier's partner has to be picked before the required
    // check lets the save through.
    cboPar->setCurrentIndex(-1);
    poeCampo(g, 1, 2, QStringLiteral("Parceiro"), cboPar);
    chkAtivo = new QCheckBox(QStringLiteral("Desativado"), quadro);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    g->addWidget(chkAtivo, 1, 4);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 4);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 39);
    poeCampo(g, 3, 0, QStringLiteral("Endereço"), txtEnd, 4);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 4, 0, QStringLiteral("Cidade"), txtCidade);
    txtCep = novaCaixa(quadro, QStringLiteral("txtCep"), 9);
    poeCampo(g, 4, 2, QStringLiteral("Cep"), txtCep);
    txtTelefone = novaCaixa(quadro, QStringLiteral("txtTelefone"), 13);
    poeCampo(g, 5, 0, QStringLiteral("Telefone"), txtTelefone);
    txtFax = novaCaixa(quadro, QStringLiteral("txtFax"), 13);
    poeCampo(g, 5, 2, QStringLiteral("Fax"), txtFax);
    txtcontato = novaCaixa(quadro, QStringLiteral("txtcontato"), 39);
    poeCampo(g, 6, 0, QStringLiteral("Contato/Importação"), txtcontato, 4);
    txteMail = novaCaixa(quadro, QStringLiteral("txteMail"), 50);
    poeCampo(g, 7, 0, QStringLiteral("Email/Importação"), txteMail, 4);
    rozCNPJ = novaCaixa(quadro, QStringLiteral("rozCNPJ"), 64);
    poeCampo(g, 8, 0, QStringLiteral("CNPJ"), rozCNPJ);
    txtInsc = novaCaixa(quadro, QStringLiteral("txtInsc"), 15);
    poeCampo(g, 8, 2, QStringLiteral("Insc.Estadual"), txtInsc);
    chkCarEleExp = new QCheckBox(quadro);
    chkCarEleExp->setObjectName(QStringLiteral("chkCarEleExp"));
    poeCampo(g, 9, 0, QStringLiteral("Carregamento Eletrônico / Exportação"), chkCarEleExp);
    txtcontatoExp = novaCaixa(quadro, QStringLiteral("txtcontatoExp"), 39);
    poeCampo(g, 10, 0, QStringLiteral("Contato/Exportação"), txtcontatoExp, 4);
    txteMailExp = novaCaixa(quadro, QStringLiteral("txteMailExp"), 200);
    poeCampo(g, 11, 0, QStringLiteral("Email/Exportação"), txteMailExp, 4);
    txtNome->setMinimumWidth(320);
    montaJanela(quadro);
    // Nineteen widgets, linked in pairs by the loop below. A box added to the form but not listed
    // here keeps whatever place Qt gave it by creation order.
    QWidget* ordem[] = {chkVip,   txtCode,    cboPar,  chkAtivo, txtNome, txtEnd,       txtCidade,     txtCep,      txtTelefone, txtFax,
                        txtcontato, txteMail, rozCNPJ, txtInsc,  chkCarEleExp, txtcontatoExp, txteMailExp, cmdGravar,   cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Leaving the CNPJ box only warns: the text stays and the focus goes on.
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        // The punctuation is taken off first because the box normally shows the number formatted.
        // A blank box is not set apart here, so the answer for it rests with ValidaCNPJ; valida()
        // skips a blank box before asking.
        if (!ValidaCNPJ(semPontuacao(rozCNPJ->text())))
            aviso(QStringLiteral("CNPJ Errado !"));
    });

    // Code, name, address, town and import contact: capitals, trimmed, no apostrophes, no accents.
    const unsigned semAcentos = NormalizacaoPadrao | SemAcentos;
    // The code box is compared as typed (capitals, trimmed: accents and apostrophes kept) and left as
    // it is; a code of blanks passes the required test (and is stored empty).
    campos.texto(txtCode, QStringLiteral("TRANSP_CODE"))
        .normaliza(semAcentos)
        .obrigatorio(QStringLiteral("Codigo da Transportadora !"))
        .brancosPassam()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .unicoComo(Maiusculas | AparaEspacos);
    // Any stored value but "N" shows as a partner.
    campos
        .proprio(
            cboPar, QStringLiteral("TRANSP_PARC"),
            [this](const QVariant& v) { cboPar->setCurrentIndex(v.toString().trimmed() == QLatin1String("N") ? 1 : 0); },
            [this]() -> std::optional<QVariant> {
                // The choice the box shows; a text that names neither is no choice.
                const int i = entradaMostrada(cboPar);
                // The null value is how an absent choice reaches obrigatorio(). Returning N here
                // instead would quietly save any unrecognised text as not a partner.
                if (i < 0)
                    return QVariant();
                // The index is turned back into the stored letter: SIM at 0 gives S, NAO at 1
                // gives N. Reordering the items in the constructor would swap the meaning of what
                // is saved.
                return i == 0 ? QStringLiteral("S") : QStringLiteral("N");
            },
            [this] { cboPar->setCurrentIndex(-1); })
        .obrigatorio(QStringLiteral("Por favor selecionar Parceiro (Sim/Não) !"));
    // Required but not unique: two carriers may share a name, while the code tells them apart.
    campos.texto(txtNome, QStringLiteral("TRANSP_NOME"))
        .normaliza(semAcentos)
        .obrigatorio(QStringLiteral("Nome da Transportadora !"))
        .vazioSoAparado();
    campos.texto(txtEnd, QStringLiteral("TRANSP_END")).normaliza(semAcentos);
    campos.texto(txtCidade, QStringLiteral("TRANSP_CID")).normaliza(semAcentos);
    // CEP, telephone and fax add no rule to the default text binding: they may be blank, and their
    // format is not checked.
    campos.texto(txtCep, QStringLiteral("TRANSP_CEP"));
    campos.texto(txtTelefone, QStringLiteral("TRANSP_TEL"));
    campos.texto(txtFax, QStringLiteral("TRANSP_FAX"));
    campos.texto(txtcontato, QStringLiteral("TRANSP_CONTATO")).normaliza(semAcentos);
    // Shown formatted; stored as typed, trimmed; null while empty or showing only the mask.
    campos.proprio(
        rozCNPJ, QStringLiteral("TRANSP_CNPJ"),
        [this](const QVariant& v) {
            // A null column touches neither the box nor its record, so emptying what an earlier
            // carrier left is the job of the clearing callback below.
            if (v.isNull())
                return;
            // Stripped of punctuation first, so that a number stored bare and one stored with its
            // mask come out formatted alike.
            QString cnpj = semPontuacao(v.toString()).trimmed();
            // Two versions go in: v, the value exactly as stored, and the formatted text for the
            // screen. The reading callback later asks for the stored one, so passing the formatted
            // text twice would lose the characters that the formatting drops.
            preenchimento()->preenche(rozCNPJ, v, Preenchimento::Modo::Correcao, FormataCNPJ(cnpj));
        },
        // A stored text the formatting cannot show whole (longer than a CNPJ) is written back as
        // stored while the box still shows it; otherwise the box's text, formatted.
        [this]() -> std::optional<QVariant> {
            // Once the user has edited the box, the stored text no longer counts and what was
            // typed is taken below.
            if (preenchimento()->intocada(rozCNPJ)) {
                const QString guardado = preenchimento()->valor(rozCNPJ, {}).toString();
                // Compared without punctuation, so a mere difference of mask does not count. If 14
                // bare digits are stored and shown masked, both sides are equal and the masked
                // text goes on to be saved. If 16 digits are stored and 14 are shown, the sides
                // differ and the stored 16 are returned untouched.
                if (semPontuacao(guardado).trimmed() != semPontuacao(rozCNPJ->text()).trimmed())
                    return QVariant(guardado);
            }
            const QString cnpj = rozCNPJ->text().trimmed();
            // An empty box and one holding just the mask both become null, so that the column does
            // not fill up with blank masks. Spaces around the text are already gone by this point.
            return cnpj.isEmpty() || cnpj == kCnpjVazio ? nulo() : QVariant(cnpj);
        },
        [this] {
            // Both steps are needed: clearing the box alone would leave the previous carrier's
            // stored text on record, where the reading callback looks first.
            preenchimento()->esquece(rozCNPJ);
            rozCNPJ->clear();
        });
    // Capitals are applied on loading but not on reading: a stored "isento" is shown as "ISENTO",
    // while lower case typed by the user is kept apart from the trimming.
    campos.texto(txtInsc, QStringLiteral("TRANSP_INC_EST")).normaliza(AparaEspacos).aoCarregar(Maiusculas | AparaEspacos);
    // The box is labelled Desativado although its member is chkAtivo: ticked writes F, unticked
    // writes null. F is the value kDesativado shows as SIM.
    campos.marca(chkAtivo, QStringLiteral("TRANSP_ATIVO"), QStringLiteral("F"), nulo()).marcadoSeHouverValor();
    // The import e-mail, export contact and export e-mail are written only when filled: emptying one
    // keeps what is stored.
    campos.texto(txteMail, QStringLiteral("TRANSP_EMAIL")).normaliza(AparaEspacos | SemApostrofos).semAparar().vazioNulo().mantemSeVazio();
    campos.texto(txtcontatoExp, QStringLiteral("TRANSP_AG_CONTATO")).vazioNulo().mantemSeVazio();
    campos.texto(txteMailExp, QStringLiteral("TRANSP_AG_EMAIL")).normaliza(AparaEspacos | SemApostrofos).semAparar().vazioNulo().mantemSeVazio();
    // This column marks a tick with T, the VIP column below with S. The letters are part of the
    // stored data, so they cannot be made uniform here alone.
    campos.marca(chkCarEleExp, QStringLiteral("TRANSP_CE_EXP"), QStringLiteral("T"), nulo());
    campos.marca(chkVip, QStringLiteral("TRANSP_VIP"), QStringLiteral("S"), nulo());
}

// Adds the CNPJ warning to the base class's checks. It also covers a wrong number that was loaded
// from the table and whose box was never entered, which the warning on leaving the box would miss.
bool frmZIRTransp::valida()
{
    // The base checks go first and their refusal ends the call, so the user is not told about the
    // CNPJ on a save that is not going ahead.
    if (!FrmEdicao::valida())
        return false;
    // A wrong CNPJ is only told: it never stops the save.
    if (!rozCNPJ->text().trimmed().isEmpty() && !ValidaCNPJ(semPontuacao(rozCNPJ->text().trimmed())))
        aviso(QStringLiteral("CNPJ Errado !"), definicao().tituloGravar);
    return true;
}

}  // namespace qv::reg
