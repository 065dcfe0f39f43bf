/*
 * Sets up the reefer-service register: a list definition whose removal marks the row, and an edit
 * form for code, description and CNPJ. The list form is wholly driven by the definition, which
 * creates the edit form on request. The edit form attaches no handlers for leaving a box; its
 * rules sit in the campos bindings. Texts are kept close to what was typed, blanks at the ends
 * included, so a search or comparison on these columns has to allow for them.
 */
#include "registers/frmReeferService.h"

#include "common/Texto.h"
#include "common/Validadores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// Entries 1 and 2 of colunasDaGrade count the columns of definicaoReeferService() from 0, the
// hidden ID being 0. Reordering that list without changing these numbers would put the code's text
// under the name's column or the reverse.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRReeferService");
    d.titulo = QStringLiteral("Cadastro Reefer Service");
    d.tabela = QStringLiteral("REEFER_SERVICE");
    d.campoId = QStringLiteral("REF_ID");
    d.rotina = QStringLiteral("ReeferService - Talvik");
    d.programa = QStringLiteral("RefServ");
    d.colunaDocumento = QStringLiteral("REF_CODE");
    d.documentoComoDigitado = true;
    d.colunasDaGrade = {{1, QStringLiteral("REF_CODE")}, {2, QStringLiteral("REF_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoReeferService()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmReeferService");
    d.titulo = QStringLiteral("Reefer Service - Cadastro");
    d.grade = QStringLiteral("grdReeferServ");
    d.tabela = QStringLiteral("REEFER_SERVICE");
    d.campoId = QStringLiteral("REF_ID");
    // Rows whose REF_COMPLETED is null are listed. The removal writes 'T' there, as marcasExclusao
    // says, so the row drops out of the list without being deleted from the table.
    d.filtro = QStringLiteral("REF_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("REF_ID"), .campo = QStringLiteral("REF_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("REF_CODE"), .campo = QStringLiteral("REF_CODE"),
         .larguraTwips = 1400},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("REF_NOME"), .campo = QStringLiteral("REF_NOME"),
         .larguraTwips = 3600},
    };
    // Each search box carries its own not-found text, so a failed search by code speaks of the
    // code and one by name speaks of the provider.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("REF_CODE"), QStringLiteral("Codigo não encontrado !")},
                  {QStringLiteral("txtReeferService"), QStringLiteral("REF_NOME"), QStringLiteral("ReeferService não encontrado !")}};
    d.naoEncontrado = QStringLiteral("ReeferService não encontrado !");
    d.teclasDoFormulario = false;
    d.botaoExcluir = QStringLiteral("cmdExc");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    // Column 1 is the code, which is what the confirmation question shows between its parentheses.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do ReeferService ( ");
    d.registro = QStringLiteral("Reefer Service");
    d.marcasExclusao = {{QStringLiteral("REF_COMPLETED"), QStringLiteral("T")}};
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("ReeferServer - Talvik");
    d.programaExclusao = QStringLiteral("ReeferServer");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRReeferService(n); };
    return d;
}

frmReeferService::frmReeferService(QWidget* pai) : FrmNavegacao(definicaoReeferService(), pai) {}

// Builds and places the boxes, chains the Tab order, then binds each box to its column. No
// uniqueness rule is attached to the code, so two providers may share one.
frmZIRReeferService::frmZIRReeferService(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    // The label is created here but held in an inherited member, not in one declared by this
    // class.
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 30);
    txtNome->setMinimumWidth(260);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), txtNome);
    // This box gets no digit filter; its text is judged when the binding's confere runs
    // ValidaCNPJ. What passes is stored with its punctuation, so "12.345.678/0001-95" stays as it
    // is, whereas the workshop register stores "12345678000195". Comparing the two tables by CNPJ
    // needs the punctuation removed first.
    rozCnpj = novaCaixa(quadro, QStringLiteral("rozCnpj"));
    poeCampo(g, 3, 0, QStringLiteral("C.N.P.J"), rozCnpj);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCode, txtNome, rozCnpj, cmdGravar, cmdSair};
    // Each pass links a widget to the one before it in the array, so the array's order is the Tab
    // order.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Code and description: capitals, no apostrophes, blanks at the ends kept as typed.
    const unsigned semAparar = Maiusculas | SemApostrofos;
    // A code of blanks passes the required test and is stored as its blanks.
    campos.texto(txtCode, QStringLiteral("REF_CODE"))
        .normaliza(semAparar)
        .obrigatorio(QStringLiteral("Codigo do Reefer Service !"))
        .brancosPassam()
        .guardaBrancos();
    // The description shares the code's normalisation, so " motor d'agua " becomes " MOTOR DAGUA "
    // with both outer blanks kept. It has neither brancosPassam nor guardaBrancos, which the code
    // needs to let a value of blanks through.
    campos.texto(txtNome, QStringLiteral("REF_NOME"))
        .normaliza(semAparar)
        .obrigatorio(QStringLiteral("Descrição do Reefer Service !"))
        .vazioSoAparado();
    // The CNPJ is stored exactly as typed, once its check digits pass (a blank box does not).
    campos
        .proprio(
            rozCnpj, QStringLiteral("REF_CNPJ"), [this](const QVariant& v) { rozCnpj->setText(v.toString()); },
            [this]() -> std::optional<QVariant> { return QVariant(rozCnpj->text()); }, [this] { rozCnpj->clear(); })
        .confere([](const QVariant& v) { return ValidaCNPJ(v.toString()) ? QString() : QStringLiteral("CNPJ Errado !"); })
        .focoFica();
}

}  // namespace qv::reg
