#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace qv {

enum class Icone { Aviso, Informacao, Erro, Pergunta, Nenhum };

// Every message box of the program goes through here, so that tests can record and answer them.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void mostra(Icone icone, const QString& titulo, const QString& texto) = 0;
    // Yes/No question; true for Yes. padraoSim chooses the button that Enter presses.
    virtual bool pergunta(const QString& titulo, const QString& texto, bool padraoSim) = 0;
    // The same question shown without an icon (the few that the system asks so); by default as
    // pergunta.
    virtual bool perguntaSemIcone(const QString& titulo, const QString& texto, bool padraoSim)
    {
        return pergunta(titulo, texto, padraoSim);
    }
};

// The prompt in use (message boxes unless a test installed its own).
Prompt& prompt();
// Installs another prompt (tests); nullptr goes back to message boxes. Returns the previous one.
Prompt* definePrompt(Prompt* p);

inline const QString kTituloPadrao = QStringLiteral("Importante !");

void aviso(const QString& texto, const QString& titulo = kTituloPadrao);
void informacao(const QString& texto, const QString& titulo = kTituloPadrao);
void erro(const QString& texto, const QString& titulo = kTituloPadrao);
// A box with the OK button only and no icon.
void mensagem(const QString& texto, const QString& titulo = kTituloPadrao);
bool pergunta(const QString& texto, const QString& titulo = kTituloPadrao, bool padraoSim = true);
// A Yes/No question without the question icon.
bool perguntaSemIcone(const QString& texto, const QString& titulo = kTituloPadrao, bool padraoSim = true);

// What the user reads when the database server cannot be reached or the link to it was lost, wherever
// it was met (a check, a list, a report): never the engine's text.
inline const QString kSemConexao = QStringLiteral("Sem conexão com o banco de dados. Tente novamente !");

// A handler's failure: the error number followed at once by its description, error icon. A lost
// connection (db::TipoErro::Conexao) reads as kSemConexao.
void mostraFalha(const std::exception& e, const QString& titulo = kTituloPadrao);
// Number and description of a failure as the failure message shows them (kSemConexao for a lost
// connection); a failure without a number of its own (the program's own checks) shows its description
// alone.
QString textoDaFalha(const std::exception& e);
// The description alone, for the messages that show no number (kSemConexao for a lost connection).
QString descricaoDaFalha(const std::exception& e);

}  // namespace qv
