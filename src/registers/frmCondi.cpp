/*
 * Configures the generic code register for the rows of REPARO_CONDITION. The list and edit windows
 * add no behaviour of their own: both take their table, titles and messages from one shared
 * description.
 */
#include "registers/frmCondi.h"

namespace qv::reg {

// Built once, at the first call, and returned by reference to both windows. It sets
// codigoSemApostrofosAoSair to false explicitly, so this register departs from the description's
// usual handling of the code box.
const ListaCodigos& listaCondicoes()
{
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_CONDITION"),
        .prefixo = QStringLiteral("CONDIT"),
        .navegacao = QStringLiteral("frmCondi"),
        .tituloNavegacao = QStringLiteral("Condicoes - Cadastro"),
        .grade = QStringLiteral("grdCondi"),
        .tituloColunaNome = QStringLiteral("Componente"),
        .pergunta = QStringLiteral("Confirma exclusão da Condição ( "),
        .naoEncontradoCodigo = QStringLiteral("Condições não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
        .rotinaExclusao = QStringLiteral("Condicao - Talvik"),
        .programaExclusao = QStringLiteral("Condicao"),
        .edicao = QStringLiteral("frmZIRCondi"),
        .tituloEdicao = QStringLiteral("Cadastro de Condições"),
        .quadro = QStringLiteral("Material"),
        .rotuloNome = QStringLiteral("Condição"),
        .tamanhoCodigo = 3,
        .codigoVazio = QStringLiteral("Codigo da Condição !"),
        .nomeVazio = QStringLiteral("Nome da Condição !"),
        .codigoCadastrado = QStringLiteral("Condição já Cadastrada !"),
        .rotina = QStringLiteral("Condicao - Talvik"),
        .programa = QStringLiteral("Condicao"),
        .codigoSemApostrofosAoSair = false,
    };
    return lista;
}

frmCondi::frmCondi(QWidget* pai)
    : FrmNavegacaoCodigo(listaCondicoes(), [](FrmNavegacao* n) { return new frmZIRCondi(n); }, pai)
{
}

// The same description feeds list and form, so a change to the table or prefix reaches both at
// once.
frmZIRCondi::frmZIRCondi(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaCondicoes()) {}

}  // namespace qv::reg
