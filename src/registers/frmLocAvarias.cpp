/*
 * Describes the damage location register as a single table of settings and passes it to the
 * generic code-and-name windows. The list and the edit form read the same ListaCodigos object, so
 * a change to it reaches both.
 */
#include "registers/frmLocAvarias.h"

namespace qv::reg {

// Built on the first call and kept until the program ends, which makes the returned reference
// lasting. The named entries must follow the order in which ListaCodigos declares its members, or
// the code does not compile.
const ListaCodigos& listaLocaisAvarias()
{
    // The question, the not-found messages and the edit form's labels and messages are this register's
    // own words, as its users know them, even where they name another register.
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_LOCAL"),
        .prefixo = QStringLiteral("LOCAL"),
        .navegacao = QStringLiteral("frmLocAvarias"),
        .tituloNavegacao = QStringLiteral("Cadastro de Locais Avarias"),
        .grade = QStringLiteral("grdLocal"),
        .tituloColunaNome = QStringLiteral("Localização"),
        .teclasNavegacao = TeclasCodigo::enterMaiusculas,
        .pergunta = QStringLiteral("Confirma exclusão do Despchante ( "),
        .naoEncontradoCodigo = QStringLiteral("LOCALções não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
        .rotinaExclusao = QStringLiteral("Local Av. - Talvik"),
        .programaExclusao = QStringLiteral("Local Av."),
        .listaAparada = true,
        .edicao = QStringLiteral("frmZIRLocal"),
        .tituloEdicao = QStringLiteral("Cadastro do Local das Avarias"),
        .rotuloNome = QStringLiteral("Condição"),
        .tamanhoCodigo = 4,
        .codigoVazio = QStringLiteral("Codigo da Condição !"),
        .nomeVazio = QStringLiteral("Nome da Condição !"),
        .codigoCadastrado = QStringLiteral("Condição já Cadastrada !"),
        .rotina = QStringLiteral("Local Av. - Talvik"),
        .programa = QStringLiteral("Local Av"),
        .teclasEdicao = TeclasCodigo::enterMaiusculas,
        .reposiciona = false,
    };
    return lista;
}

// The lambda is kept for later: the list creates its edit form through it and passes itself as the
// argument.
frmLocAvarias::frmLocAvarias(QWidget* pai)
    : FrmNavegacaoCodigo(listaLocaisAvarias(), [](FrmNavegacao* n) { return new frmZIRLocal(n); }, pai)
{
}

// Asks for the settings by the same function as the list, so neither window depends on the other
// having been built first.
frmZIRLocal::frmZIRLocal(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaLocaisAvarias()) {}

}  // namespace qv::reg
