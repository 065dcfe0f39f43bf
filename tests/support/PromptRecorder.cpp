/*
 * Stands in as the program's prompt from construction to destruction, then hands back the one it
 * replaced, so nested recorders must end in reverse order. Messages and questions alike pass the
 * transaction check before being recorded; questions then draw on the queued answers.
 */
#include "support/PromptRecorder.h"

#include "common/Banco.h"

#include <gtest/gtest.h>

namespace qv::test {

PromptRecorder::PromptRecorder() : anterior_(definePrompt(this)) {}

PromptRecorder::~PromptRecorder()
{
    definePrompt(anterior_);
}

void PromptRecorder::confereTransacao(const QString& texto)
{
    // ADD_FAILURE does not stop the test, so the message is still recorded.
    if (temBanco() && banco().inTransaction())
        ADD_FAILURE() << "mensagem mostrada com uma transação aberta: " << texto.toStdString();
}

void PromptRecorder::mostra(Icone icone, const QString& titulo, const QString& texto)
{
    confereTransacao(texto);
    mensagens_.append({icone, titulo, texto});
}

bool PromptRecorder::pergunta(const QString& titulo, const QString& texto, bool padraoSim)
{
    return responde(Icone::Pergunta, titulo, texto, padraoSim);
}

bool PromptRecorder::perguntaSemIcone(const QString& titulo, const QString& texto, bool padraoSim)
{
    return responde(Icone::Nenhum, titulo, texto, padraoSim);
}

bool PromptRecorder::responde(Icone icone, const QString& titulo, const QString& texto, bool padraoSim)
{
    confereTransacao(texto);
    mensagens_.append({icone, titulo, texto});
    // With the queue empty the caller's default is returned, so the code under test runs on.
    if (respostas_.isEmpty()) {
        ADD_FAILURE() << "pergunta sem resposta preparada: " << texto.toStdString();
        return padraoSim;
    }
    return respostas_.takeFirst();
}

void PromptRecorder::responde(std::initializer_list<bool> respostas)
{
    // Appends to answers still waiting: {true, false} then {true} answers three questions in that
    // order.
    for (bool r : respostas)
        respostas_.append(r);
}

QStringList PromptRecorder::textos() const
{
    QStringList t;
    for (const auto& m : mensagens_)
        t.append(m.texto);
    return t;
}

}  // namespace qv::test
