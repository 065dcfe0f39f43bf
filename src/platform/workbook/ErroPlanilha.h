#pragma once

#include <QString>
#include <stdexcept>

namespace qv::planilha {

// A workbook that cannot be written, filled or read. mensagem() is the Portuguese text shown to the
// user; detalhe() carries what the library or the file said, for the developer and the log.
class ErroPlanilha : public std::runtime_error {
public:
    explicit ErroPlanilha(const QString& mensagem, const QString& detalhe = {})
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), detalhe_(detalhe) {}

    const QString& mensagem() const { return mensagem_; }
    const QString& detalhe() const { return detalhe_; }

private:
    QString mensagem_;
    QString detalhe_;
};

// A file refused because it passes what the reader takes (its size, rows or columns beyond a sheet's,
// too many cells or texts; LeituraPlanilha.h lists the limits), not because it is damaged.
class ErroPlanilhaLimite : public ErroPlanilha {
public:
    using ErroPlanilha::ErroPlanilha;
};

}  // namespace qv::planilha
