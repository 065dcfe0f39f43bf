/*
 * Sets up the workshop register: a list definition with its searches and removal mark, and an edit
 * form with code, name and CNPJ. The list form passes the definition to its base and opens the
 * edit form through criaEdicao. In the edit form, the bindings in campos decide what is checked
 * and what is stored, while the handler on the CNPJ box merely warns. Removal sets a column that
 * the list's filter tests, so a removed workshop leaves the list while its row stays in the table.
 */
#include "registers/frmOficina.h"

#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Validadores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// The numbers in colunasDaGrade are positions in the d.colunas of definicaoOficinas(), where the
// hidden ID still counts as 0; hence 1 for the code and 2 for the name. The CNPJ is no column of
// that list and so has no entry here.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIROficina");
    d.titulo = QStringLiteral("Cadastro de Oficinas");
    d.tabela = QStringLiteral("OFICINAS");
    d.campoId = QStringLiteral("OFIC_ID");
    d.rotina = QStringLiteral("Oficinas - Talvik");
    d.programa = QStringLiteral("Oficinas");
    d.colunaDocumento = QStringLiteral("OFIC_CODE");
    d.documentoComoDigitado = true;
    d.colunasDaGrade = {{1, QStringLiteral("OFIC_CODE")}, {2, QStringLiteral("OFIC_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoOficinas()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmOficina");
    d.titulo = QStringLiteral("Oficina - Cadastro");
    d.grade = QStringLiteral("grdOficina");
    d.tabela = QStringLiteral("OFICINAS");
    d.campoId = QStringLiteral("OFIC_ID");
    // This is the other half of marcasExclusao below: writing 'T' to OFIC_COMPLETED makes the
    // condition false for that row. Changing the column in one place without the other would leave
    // removed workshops in the list.
    d.filtro = QStringLiteral("OFIC_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("OFIC_ID"), .campo = QStringLiteral("OFIC_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("OFIC_CODE"), .campo = QStringLiteral("OFIC_CODE"),
         .larguraTwips = 1000},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("OFIC_NOME"), .campo = QStringLiteral("OFIC_NOME"),
         .larguraTwips = 4200},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("OFIC_CODE")},
                  {QStringLiteral("txtOficina"), QStringLiteral("OFIC_NOME")}};
    d.naoEncontrado = QStringLiteral("Oficina não encontrado !");
    d.procuraSemListaSoEsvazia = true;
    d.botaoExcluir = QStringLiteral("cmdExc");
    // Position 1 in d.colunas is the code, so the confirmation question names the workshop by its
    // code rather than by its name.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão da Oficina ( ");
    d.registro = QStringLiteral("Oficina");
    d.marcasExclusao = {{QStringLiteral("OFIC_COMPLETED"), QStringLiteral("T")}};
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("Oficina - Talvik");
    d.programaExclusao = QStringLiteral("Oficina");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIROficina(n); };
    return d;
}

frmOficina::frmOficina(QWidget* pai) : FrmNavegacao(definicaoOficinas(), pai) {}

// Creates the boxes, lets montaJanela place them, chains the Tab order, and then attaches the CNPJ
// handlers and the column bindings. The lambdas capture this and read the member pointers when
// they run, so each box must have been assigned before its handler can fire.
frmZIROficina::frmZIROficina(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Oficina"), this);
    auto* g = new QGridLayout(quadro);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 4);
    poeCampo(g, 0, 0, QStringLiteral("Código"), txtCode);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 1, 0, QStringLiteral("Oficina"), txtNome);
    rozCnpj = novaCaixa(quadro, QStringLiteral("rozCnpj"));
    poeCampo(g, 2, 0, QStringLiteral("C.N.P.J"), rozCnpj);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCode, txtNome, rozCnpj, cmdGravar, cmdSair};
    // Pairs neighbouring widgets: five entries make four calls, ending with cmdGravar to cmdSair.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Digits and the CNPJ's punctuation only; leaving the box with a wrong CNPJ (or none) only warns, and
    // the save takes the box as it is.
    filtroNumerico(rozCnpj, kTituloPadrao);
    aoPerderFoco(rozCnpj, [this](QWidget*) {
        if (!ValidaCNPJ(rozCnpj->text()))
            aviso(QStringLiteral("CNPJ Errado !"));
    });

    // The code box keeps its text as typed; the unique test and the save compare it in capitals. Only
    // an empty box is refused: one of blanks or apostrophes stores an empty code.
    campos.texto(txtCode, QStringLiteral("OFIC_CODE"))
        .obrigatorio(QStringLiteral("Por favor Codigo do Oficina !"))
        .brancosPassam()
        .unico(QStringLiteral("Oficina já Cadastrado !"))
        .unicoComo(Maiusculas | AparaEspacos);
    // No required test is attached to the name, unlike the code above it.
    campos.texto(txtNome, QStringLiteral("OFIC_NOME"));
    // Stored as bare digits; a blank box stores null.
    campos.proprio(
        rozCnpj, QStringLiteral("OFIC_CNPJ"), [this](const QVariant& v) { rozCnpj->setText(v.toString().trimmed()); },
        [this]() -> std::optional<QVariant> {
            // The trimmed text decides between null and a value: "   " stores null, while
            // "12.345.678/0001-95" is stored as "12345678000195". Loading puts the stored text
            // back without punctuation, so the box shows bare digits when the workshop is opened
            // again.
            const QString cnpj = rozCnpj->text().trimmed();
            return cnpj.isEmpty() ? nulo() : QVariant(semPontuacao(cnpj));
        },
        [this] { rozCnpj->clear(); });
}

}  // namespace qv::reg
