#pragma once

// Shared by the readers of LeituraPlanilha.h (one per format); not for use elsewhere.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/NovaPlanilha.h"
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

// A legacy .xls workbook whole, as the conversion of a legacy template into .xlsx carries it (Mascaras.cpp):
// the cell formats (one look per XF record, by its index), then each worksheet in the workbook's order,
// its layout before its cells. Numbers come as they are stored (a date stays its serial, shown by its
// format); a cell without a value but with a format comes as an invalid QVariant. Rows and columns
// count from 1. The limits and failures are the reader's (ErroPlanilha, ErroPlanilhaLimite).
struct FolhaXls {
    struct Coluna {
        int primeira = 0, ultima = 0;
        double largura = 0;  // in characters, padding included (as the file stores it)
    };
    struct Linha {
        int numero = 0;
        double altura = 0;  // points; only rows of a height of their own
    };
    struct Mescla {
        int linha1 = 0, coluna1 = 0, linha2 = 0, coluna2 = 0;
    };
    QString nome;
    std::vector<Coluna> colunas;
    std::vector<Linha> linhas;
    std::vector<Mescla> mesclas;
};

struct VisitaPastaXls {
    std::function<void(const std::vector<Formato>&)> formatos;
    std::function<void(const FolhaXls&)> folha;
    std::function<void(int linha, int coluna, const QVariant& valor, int xf)> celula;
};

// The most cells (values and formatted blanks, all sheets together) a template may have.
inline constexpr qint64 kCelulasModeloXls = 2000000;

void leiaPastaXls(const QString& caminho, const VisitaPastaXls& visita);  // LeituraXls.cpp

}  // namespace qv::planilha::detalhe
