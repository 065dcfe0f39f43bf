// Reads workbooks as the program does and says what came out, for measuring by hand:
//     /usr/bin/time -v le_planilha arquivo.xlsx            (row by row: leiaLinhas)
//     /usr/bin/time -v le_planilha --inteira arquivo.xlsx  (the whole sheet: leiaPrimeiraFolha)
// It also replays what the fuzzer found, outside the sanitizers.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bool inteira = false;
    int falhas = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--inteira") == 0) {
            inteira = true;
            continue;
        }
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        try {
            qint64 linhas = 0, celulas = 0;
            if (inteira) {
                for (const QVariantList& l : qv::planilha::leiaPrimeiraFolha(caminho)) {
                    ++linhas;
                    celulas += l.size();
                }
            } else {
                qv::planilha::leiaLinhas(caminho, [&](const qv::planilha::LinhaLida& l) {
                    ++linhas;
                    celulas += l.celulas.size();
                    return true;
                });
            }
            std::printf("%s: %lld linhas, %lld células\n", argv[i], linhas, celulas);
        } catch (const qv::planilha::ErroPlanilha& e) {
            ++falhas;
            std::printf("%s: %s [%s]\n", argv[i], qPrintable(e.mensagem()), qPrintable(e.detalhe()));
        }
    }
    return falhas ? 1 : 0;
}
