/*
 * Supplies the table, captions and messages that turn the shared code-and-name register into the
 * one for REPARO_REPAIR. The navigation window and the edit window are built from the same list,
 * so a name changed there reaches both.
 */
#include "registers/frmRepair.h"

namespace qv::reg {

const ListaCodigos& listaReparos()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. Being inside the function, it does not depend on the order in which other files'
    // statics are set up.
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_REPAIR"),
        .prefixo = QStringLiteral("REPAIR"),
        .navegacao = QStringLiteral("frmRepair"),
        .tituloNavegacao = QStringLiteral("Reparos- Cadastro"),
        .grade = QStringLiteral("grdRepair"),
        .tituloColunaNome = QStringLiteral("Descrição "),
        .botaoExcluir = QStringLiteral("cmdExcluir"),
        .topoNavegacao = 200,
        .esquerdaPelaTela = true,
        .pergunta = QStringLiteral("Confirma exclusão do Repair ( "),
        .naoEncontradoCodigo = QStringLiteral("Repair não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Repair não encontrado !"),
        .rotinaExclusao = QStringLiteral("Repair - Talvik"),
        .programaExclusao = QStringLiteral("Repair"),
        .edicao = QStringLiteral("frmZIRRepair"),
        .tituloEdicao = QStringLiteral("Cadastro de Reparos"),
        .quadro = QStringLiteral("Damage"),
        .rotuloNome = QStringLiteral("Damage"),
        .tamanhoCodigo = 3,
        .codigoVazio = QStringLiteral("Codigo do Repair !"),
        .nomeVazio = QStringLiteral("Nome do Repair !"),
        .codigoCadastrado = QStringLiteral("Repair já Cadastrado !"),
        .rotina = QStringLiteral("Reparo - Talvik"),
        .programa = QStringLiteral("Reparo"),
    };
    return lista;
}

// The function passed here lets the base create this register's own edit window without knowing
// its type.
frmRepair::frmRepair(QWidget* pai)
    : FrmNavegacaoCodigo(listaReparos(), [](FrmNavegacao* n) { return new frmZIRRepair(n); }, pai)
{
}

frmZIRRepair::frmZIRRepair(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaReparos()) {}

}  // namespace qv::reg
