#include "registers/CadastroCodigos.h"

#include "common/Campos.h"
#include "common/Teclado.h"
#include "registers/dados/CodigosReparo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

DefinicaoNavegacao definicaoNavegacao(const ListaCodigos& l, std::function<FrmEdicao*(FrmNavegacao*)> criaEdicao)
{
    DefinicaoNavegacao d;
    // The list is read once, then searched and sorted in memory; it is read again only after a
    // deactivation here or a save in the edit form.
    d.retrato = true;
    d.nome = l.navegacao;
    d.titulo = l.tituloNavegacao;
    d.grade = l.grade;
    d.tabela = l.tabela;
    d.campoId = l.coluna("ID");
    const QString conclusao = l.coluna("COMPLETED");
    d.filtro = conclusao + QStringLiteral(" IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = l.coluna("ID"), .campo = l.coluna("ID"), .larguraTwips = 900,
         .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = l.coluna("CODE"), .campo = l.coluna("CODE"), .larguraTwips = 1200,
         .semBrancosNoFim = l.listaAparada},
        {.titulo = l.tituloColunaNome, .expressao = l.coluna("NOME"), .campo = l.coluna("NOME"), .larguraTwips = 4800,
         .semBrancosNoFim = l.listaAparada},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), l.coluna("CODE"), l.naoEncontradoCodigo},
                  {l.caixaNome, l.coluna("NOME"), l.naoEncontradoNome}};
    d.naoEncontrado = l.naoEncontradoCodigo;
    d.falhaDaProcuraMostrada = true;
    d.teclasDoFormulario = l.teclasNavegacao != TeclasCodigo::nenhuma;
    d.botaoExcluir = l.botaoExcluir;
    d.topoTwips = l.topoNavegacao;
    d.esquerdaPelaTela = l.esquerdaPelaTela;
    d.colunaPergunta = 1;
    d.pergunta = l.pergunta;
    d.documentoEhId = true;
    d.rotinaExclusao = l.rotinaExclusao;
    d.programaExclusao = l.programaExclusao;
    // Rows are never deleted: the row leaves the lists and keeps its key and its code. A row that
    // another workstation deactivated since the list was read is set again and logged again; a row
    // that is gone is not logged.
    d.exclui = [tabela = l.tabela, id = d.campoId, conclusao](db::Connection& c, qint64 linha) {
        return dados::desativaCodigo(c, tabela, id, conclusao, linha);
    };
    d.criaEdicao = std::move(criaEdicao);
    return d;
}

void aplicaTeclas(QWidget* formulario, TeclasCodigo teclas)
{
    switch (teclas) {
    case TeclasCodigo::nenhuma:
        semMaiusculas(formulario);
        enterFica(formulario);
        semEscFecha(formulario);
        break;
    case TeclasCodigo::enterMaiusculas:
        semEscFecha(formulario);
        break;
    case TeclasCodigo::todas:
        break;
    }
}

FrmNavegacaoCodigo::FrmNavegacaoCodigo(const ListaCodigos& lista, std::function<FrmEdicao*(FrmNavegacao*)> criaEdicao,
                                       QWidget* pai)
    : FrmNavegacao(definicaoNavegacao(lista, std::move(criaEdicao)), pai)
{
    // The shape already leaves the keys alone on a form without key handling, and gives the others
    // every convention; a form with Enter and capitals but no Esc is told here.
    if (lista.teclasNavegacao == TeclasCodigo::enterMaiusculas)
        semEscFecha(this);
}

namespace {

DefinicaoEdicao definicaoEdicao(const ListaCodigos& l)
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = l.edicao;
    d.titulo = l.tituloEdicao;
    d.tabela = l.tabela;
    d.campoId = l.coluna("ID");
    d.rotina = l.rotina;
    d.programa = l.programa;
    d.reposiciona = l.reposiciona;
    d.colunaDocumento = l.coluna("CODE");
    d.documentoComoDigitado = true;
    return d;
}

}  // namespace

FrmEdicaoCodigo::FrmEdicaoCodigo(FrmNavegacao* navegacao, const ListaCodigos& l) : FrmEdicao(navegacao, definicaoEdicao(l))
{
    auto* quadro = new QGroupBox(l.quadro, this);
    quadro->setObjectName(QStringLiteral("fraCampos"));
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    rotuloId->setMinimumWidth(80);
    lblFieldLabel[0] = poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), l.tamanhoCodigo);
    lblFieldLabel[1] = poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 60);
    txtNome->setMinimumWidth(380);
    lblFieldLabel[2] = poeCampo(g, 2, 0, l.rotuloNome, txtNome);
    for (int i = 0; i < 3; ++i)
        lblFieldLabel[i]->setObjectName(QStringLiteral("lblFieldLabel_%1").arg(i));
    montaJanela(quadro);
    setTabOrder(txtCode, txtNome);
    setTabOrder(txtNome, cmdGravar);
    setTabOrder(cmdGravar, cmdSair);
    aplicaTeclas(this, l.teclasEdicao);

    Campo& codigo =
        campos.texto(txtCode, l.coluna("CODE")).normaliza(l.normalizacao).obrigatorio(l.codigoVazio).unico(l.codigoCadastrado);
    // The code test looks for the box's text in capitals and trimmed, whatever the list stores.
    codigo.unicoComo(Maiusculas | AparaEspacos);
    if (l.codigoSemApostrofosAoSair)
        codigo.reescreveAoSair(SemApostrofos);
    campos.texto(txtNome, l.coluna("NOME")).normaliza(l.normalizacao).obrigatorio(l.nomeVazio);
}

}  // namespace qv::reg
