#pragma once

#include <QString>

#include <stdexcept>

namespace qv {

// A failure that carries the number and the description the failure message shows
// ("<number><description>"): a start-up failure, a refusal of a shared rule.
class Falha : public std::runtime_error {
public:
    Falha(int numero, const QString& descricao)
        : std::runtime_error(descricao.toStdString()), numero(numero), descricao(descricao) {}
    int numero;
    QString descricao;
};

}  // namespace qv
