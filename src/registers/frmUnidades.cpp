/*
 * Describes the register of units as one set of table names, texts and rules, and hands it to the
 * shared browse and edit forms for code lists. The two form classes add nothing beyond their
 * constructors.
 */
#include "registers/frmUnidades.h"

namespace qv::reg {

const ListaCodigos& listaUnidades()
{
    // Built on the first call and kept until the program ends, so both forms can be given the same
    // object by reference. The designated initialisers must stay in the order in which
    // ListaCodigos declares its members.
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_MEASUREMENT"),
        .prefixo = QStringLiteral("MEASU"),
        .navegacao = QStringLiteral("frmUnidades"),
        .tituloNavegacao = QStringLiteral("Unidades - Cadastro"),
        .grade = QStringLiteral("grdUnidades"),
        .tituloColunaNome = QStringLiteral("Material"),
        .topoNavegacao = 200,
        .esquerdaPelaTela = true,
        .pergunta = QStringLiteral("Confirma exclusão da Unidade ( "),
        .naoEncontradoCodigo = QStringLiteral("Unidade não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Unidade não encontrado !"),
        .rotinaExclusao = QStringLiteral("Unidade - Talvik"),
        .programaExclusao = QStringLiteral("Unidade"),
        .edicao = QStringLiteral("frmZIRUnidades"),
        .tituloEdicao = QStringLiteral("Cadastro de Unidades"),
        .quadro = QStringLiteral("Unidades"),
        .rotuloNome = QStringLiteral("Unidades"),
        .tamanhoCodigo = 3,
        .codigoVazio = QStringLiteral("Codigo da Unidade !"),
        .nomeVazio = QStringLiteral("Nome da Unidade !"),
        .codigoCadastrado = QStringLiteral("Unidade já Cadastrado !"),
        .rotina = QStringLiteral("Unidades - Talvik"),
        .programa = QStringLiteral("Unidades"),
        .codigoSemApostrofosAoSair = false,
        // Units keep what was typed around and inside the code and the name, in capitals.
        .normalizacao = Maiusculas,
    };
    return lista;
}

// The browse form receives a function that makes the edit form, called with the browse form it is
// to work for.
frmUnidades::frmUnidades(QWidget* pai)
    : FrmNavegacaoCodigo(listaUnidades(), [](FrmNavegacao* n) { return new frmZIRUnidades(n); }, pai)
{
}

frmZIRUnidades::frmZIRUnidades(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaUnidades()) {}

}  // namespace qv::reg
