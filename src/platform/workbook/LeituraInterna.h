#pragma once

// Shared by the readers of LeituraPlanilha.h (one per format); not for use elsewhere.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/Pacote.h"

#include <QString>

#include <exception>
#include <functional>
#include <vector>

class QXmlStreamReader;

namespace qv::planilha::detalhe {

// Between a reader and the caller's function: checks each row against the sheet's limits and the
// reading's, and keeps an exception of the caller's function to throw it again once the reader is out
// of the way (so that no reader mistakes it for its own).
class Entrega {
public:
    Entrega(QString caminho, const std::function<bool(const LinhaLida&)>& porLinha);

    const QString& caminho() const { return caminho_; }
    // Hands the row over; false when the reading must stop (the caller asked, or the caller threw).
    bool entrega(const LinhaLida& linha);
    // Throws again what the caller's function threw, if it did.
    void relancaDoChamador();

private:
    QString caminho_;
    const std::function<bool(const LinhaLida&)>& porLinha_;
    std::exception_ptr doChamador_;
    int ultimaLinha_ = 0;
    qint64 celulas_ = 0;
    qint64 caracteres_ = 0;
};

// The shared texts of a workbook (.xlsx, .xls), one after the other in one string: a sheet of a million
// different texts costs their characters and an offset each, not a QString each.
class TextosCompartilhados {
public:
    qsizetype size() const { return qsizetype(fins_.size()); }
    QString at(qsizetype i) const
    {
        const qsizetype inicio = i == 0 ? 0 : fins_[size_t(i - 1)];
        return texto_.mid(inicio, fins_[size_t(i)] - inicio);
    }
    void append(const QString& t)
    {
        texto_ += t;
        fins_.push_back(texto_.size());
    }
    qsizetype caracteres() const { return texto_.size(); }

private:
    QString texto_;
    std::vector<qsizetype> fins_;
};

QString nomeArquivo(const QString& caminho);

// "O arquivo X não pôde ser lido: está danificado ou protegido por senha."
[[noreturn]] void ilegivel(const QString& caminho, const QString& detalhe);
// A row or column beyond a sheet's (1,048,576 x 16,384), or a repeat count that would go there.
[[noreturn]] void foraDaFolha(const QString& caminho, const QString& detalhe);
// Any other limit of LeituraPlanilha.h.
[[noreturn]] void grandeDemais(const QString& caminho, const QString& detalhe);
// After QXmlStreamReader stopped with an error over `fluxo`: the limit the stream passed, or damage.
[[noreturn]] void falhaXml(const QString& caminho, const QXmlStreamReader& r, const FluxoDeParte& fluxo);

// The limits of a part read by a reader: the sheet and shared texts, or a small part.
LimitesDeParte limitesDeParte(bool auxiliar);

// The readers, each over its kind of file; true when the sheet was read to its end.
bool leLinhasXlsx(const Pacote& pacote, Entrega& entrega);  // ModeloXlsx.cpp
bool leLinhasOds(const Pacote& pacote, Entrega& entrega);   // LeituraOds.cpp
bool leLinhasXls(const uchar* dados, qint64 tamanho, Entrega& entrega);  // LeituraXls.cpp

}  // namespace qv::planilha::detalhe
