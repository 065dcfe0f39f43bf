#pragma once

#include "common/Prompt.h"
#include "support/ImprimeQt.h"

#include <QList>
#include <QStringList>

namespace qv::test {

struct Mensagem {
    Icone icone;
    QString titulo;
    QString texto;
};

// Records every message instead of showing it, and answers questions from a queue. Fails the test
// when a message appears while the program's connection has a transaction open, or a question comes
// with no answer queued.
class PromptRecorder : public Prompt {
public:
    PromptRecorder();
    ~PromptRecorder() override;

    void mostra(Icone icone, const QString& titulo, const QString& texto) override;
    bool pergunta(const QString& titulo, const QString& texto, bool padraoSim) override;
    // Recorded with Icone::Nenhum.
    bool perguntaSemIcone(const QString& titulo, const QString& texto, bool padraoSim) override;

    // Queues the answers (true = Sim) of the next questions.
    void responde(std::initializer_list<bool> respostas);
    QStringList textos() const;
    const QList<Mensagem>& mensagens() const { return mensagens_; }
    void limpa() { mensagens_.clear(); }

private:
    bool responde(Icone icone, const QString& titulo, const QString& texto, bool padraoSim);
    void confereTransacao(const QString& texto);
    QList<Mensagem> mensagens_;
    QList<bool> respostas_;
    Prompt* anterior_ = nullptr;
};

}  // namespace qv::test
