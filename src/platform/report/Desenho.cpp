#include "platform/report/Desenho.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>

#include <array>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qv::report {

namespace {

// The PDF writer compresses each page as it ends, through two buffers of 10 MB and the compressor's
// state, taken and given back each time. glibc maps blocks of that size anew and hands them back to the
// system at once, and faulting them in again for every page took half of the time of a long report.
// Kept in the heap (blocks up to 32 MB, up to 64 MB of free memory at its top), they are used again;
// only the parts written are ever touched, so a long report still runs in a few tens of megabytes.
void mantemMemoriaLiberada()
{
#ifdef __GLIBC__
    static const bool feito = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(feito);
#endif
}

// Widths of a font's Latin-1 characters, so that a cell's text is measured without laying it out.
class Larguras {
public:
    Larguras() = default;
    explicit Larguras(const QFontMetricsF& fm) : fm_(&fm)
    {
        for (int i = 0; i < 256; ++i)
            w_[size_t(i)] = fm.horizontalAdvance(QChar(i));
    }

    // The width of a text: the sum of its characters' advances (a Latin-1 text), or the laid-out
    // width of any other.
    qreal de(const QString& t) const
    {
        qreal w = 0;
        for (const QChar c : t) {
            if (c.unicode() > 255)
                return fm_->horizontalAdvance(t);
            w += w_[c.unicode()];
        }
        return w;
    }

private:
    const QFontMetricsF* fm_ = nullptr;
    std::array<qreal, 256> w_{};
};

// The smallest the rows' font gets (in points) to fit the columns of a wide report on the page.
constexpr double kFonteLinhas = 8;
constexpr double kFonteMinima = 6;

class Pintor : public Saida {
public:
    Pintor(QPagedPaintDevice& d, QPainter& p) : d_(d), p_(p) {}

    bool usaMedidas() const override { return true; }
    void medidas(const Medidas& m) override { medidas_ = m; }

    void inicio(const Execucao& e) override
    {
        e_ = &e;
        mm_ = d_.logicalDpiX() / 25.4;
        largura_ = d_.width();
        fundo_ = d_.height();
        const QString familia = QStringLiteral("DejaVu Sans");
        normal_ = QFont(familia);
        normal_.setPointSizeF(kFonteLinhas);
        // The rows' Latin text needs no shaping (ligatures, kerning): skipping it halves the cost of
        // drawing a cell, and the width of a text is the sum of its letters'.
        normal_.setStyleStrategy(QFont::PreferNoShaping);
        negrito_ = normal_;
        negrito_.setBold(true);
        cabecalho_ = QFont(familia, 9);
        empresa_ = QFont(familia, 11);
        empresa_.setBold(true);
        titulo_ = QFont(familia, 13);
        titulo_.setBold(true);
        margem_ = 0.8 * mm_;
        dispoe();
        normalM_ = &metricas(normal_);
        negritoM_ = &metricas(negrito_);
        alturaLinha_ = normalM_->fm->height() * 1.25;
        const int n = int(e.colunas().size());
        textos_.resize(n);
        larguras_.resize(n);
        quebras_.resize(n);
        emitido_ = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        cabecalhoDaPagina();
        corpo_ = fundo_ - y_;
    }

    void grupo(int nivel, const QString& titulo) override
    {
        const double x = nivel * 3 * mm_;
        const QStringList linhas = quebra(titulo, largura_ - x - 2 * margem_, *negritoM_);
        // The title with at least one row under it; a title taller than a page goes on over the next.
        const double altura = alturaLinha_ * (0.3 + double(linhas.size()) + 1);
        const bool cabe = altura <= corpo_;
        garante(cabe ? altura : alturaLinha_ * 1.3);
        y_ += alturaLinha_ * 0.3;
        for (const QString& l : linhas) {
            if (!cabe)
                garante(alturaLinha_);
            fonte(negrito_);
            escreve(QRectF(x + margem_, y_, largura_ - x - 2 * margem_, alturaLinha_), l, atual_->larguras->de(l), Qt::AlignLeft);
            y_ += alturaLinha_;
        }
    }

    void linha(const QVariantList& valores) override
    {
        const Metricas& m = *normalM_;
        const auto& colunas = e_->colunas();
        const int n = int(colunas.size());
        int linhas = 1;
        for (int i = 0; i < n; ++i) {
            textos_[i] = formata(valores.value(i), colunas[i].formato);
            larguras_[i] = m.larguras->de(textos_[i]);
            quebras_[i].clear();
            if (larguras_[i] > ws_[i] - 2 * margem_) {
                quebras_[i] = quebra(textos_[i], ws_[i] - 2 * margem_, m);
                linhas = std::max(linhas, int(quebras_[i].size()));
            }
        }
        linhasDeCelulas(linhas);
    }

    void rodape(int nivel, const QString& rotulo, const QVariantList& totais) override
    {
        const auto& colunas = e_->colunas();
        const int n = int(colunas.size());
        const Metricas& m = *negritoM_;
        double fimRotulo = largura_;
        for (int i = 0; i < n; ++i) {
            if (totais.value(i).isValid() && !totais.value(i).isNull()) {
                fimRotulo = xs_[i];
                break;
            }
        }
        const double x = nivel < 0 ? 0 : nivel * 3 * mm_;
        // The label beside the totals when there is room for it, otherwise on lines of its own above them.
        const bool aoLado = fimRotulo - x >= 25 * mm_;
        const QStringList rotulos = quebra(rotulo, (aoLado ? fimRotulo : largura_) - x - 2 * margem_, m);
        int linhas = 1;
        for (int i = 0; i < n; ++i) {
            const QVariant& v = totais.value(i);
            textos_[i] = v.isValid() && !v.isNull() ? formata(v, colunas[i].formato) : QString();
            larguras_[i] = m.larguras->de(textos_[i]);
            quebras_[i].clear();
            if (larguras_[i] > ws_[i] - 2 * margem_) {
                quebras_[i] = quebra(textos_[i], ws_[i] - 2 * margem_, m);
                linhas = std::max(linhas, int(quebras_[i].size()));
            }
        }
        const int linhasRotulo = int(rotulos.size());
        const double altura = alturaLinha_ * ((aoLado ? std::max(linhas, linhasRotulo) : linhasRotulo + linhas) + 0.15);
        if (altura + alturaLinha_ <= corpo_)
            garante(altura + alturaLinha_);
        else
            garante(alturaLinha_ * 2);
        y_ += alturaLinha_ * 0.15;
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        p_.setPen(Qt::black);
        fonte(negrito_);
        const double topo = y_;
        for (const QString& l : rotulos) {
            escreve(QRectF(x + margem_, y_, largura_ - x - 2 * margem_, alturaLinha_), l, m.larguras->de(l), Qt::AlignLeft);
            y_ += alturaLinha_;
        }
        if (aoLado)
            y_ = topo;
        linhasDeCelulas(linhas, &negrito_);
        if (aoLado)
            y_ = std::max(y_, topo + alturaLinha_ * linhasRotulo);
        y_ += alturaLinha_ * (nivel < 0 ? 0.2 : 0.5);
    }

    void fim() override {}

private:
    struct Metricas {
        QFont fonte;
        std::unique_ptr<QFontMetricsF> fm;
        std::unique_ptr<Larguras> larguras;
        double caractere = 0;   // the width given to each character of a text column
    };

    void garante(double altura)
    {
        if (y_ + altura <= fundo_)
            return;
        if (!d_.newPage())
            throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível começar uma nova página."));
        cabecalhoDaPagina();
    }

    // The metrics of a font on this device, kept per font: a report draws millions of cells.
    Metricas& metricas(const QFont& f)
    {
        for (auto& m : metricas_)
            if (m->fonte == f)
                return *m;
        auto m = std::make_unique<Metricas>();
        m->fonte = f;
        m->fm = std::make_unique<QFontMetricsF>(f, &d_);
        m->larguras = std::make_unique<Larguras>(*m->fm);
        // A little above the mean, so that codes and names in capitals (a container number, a company)
        // fit the room their length gives them; a text of wide letters only (WWW) wraps.
        m->caractere = m->larguras->de(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) / 36 * 1.05;
        metricas_.push_back(std::move(m));
        return *metricas_.back();
    }

    // The painter's font, set only when it changes.
    void fonte(const QFont& f)
    {
        // The rows' fonts without comparing fonts: a report sets them millions of times.
        Metricas* m = &f == &normal_ && normalM_ ? normalM_ : &f == &negrito_ && negritoM_ ? negritoM_ : &metricas(f);
        if (m == atual_)
            return;
        p_.setFont(f);
        atual_ = m;
    }

    // Column widths. Each column is as wide as its title and the widest value of this run (the
    // measures: the longest text at the width of a capital, the formatted numbers, dates and totals);
    // the room left goes to the columns by the definition's relative widths. When the columns are a
    // little too wide for the page, the rows' font gets smaller (down to kFonteMinima); when even that
    // is not enough, the narrow columns keep their width and the widest ones share the rest, their
    // values wrapping inside the cell. No value is ever cut.
    void dispoe()
    {
        const auto& colunas = e_->colunas();
        const int n = int(colunas.size());
        QList<double> natural(n);
        auto calcula = [&] {
            const Metricas& mn = metricas(normal_);
            const Metricas& mb = metricas(negrito_);
            double soma = 0;
            for (int i = 0; i < n; ++i) {
                double w = mb.larguras->de(colunas[i].titulo);
                w = std::max(w, medidas_.caracteres.value(i) * mn.caractere);
                for (const QString& a : medidas_.amostras.value(i))
                    w = std::max(w, mb.larguras->de(a));
                natural[i] = w + 2 * margem_;
                soma += natural[i];
            }
            return soma;
        };
        double soma = calcula();
        const double fixo = 2 * margem_ * n;
        if (soma > largura_ && (largura_ - fixo) / std::max(1.0, soma - fixo) >= kFonteMinima / kFonteLinhas) {
            // Widths follow the font's size but for the rounding of its metrics: a few steps settle it.
            double tamanho = kFonteLinhas;
            for (int passo = 0; passo < 4 && soma > largura_ && tamanho > kFonteMinima; ++passo) {
                tamanho = std::max(kFonteMinima, tamanho * (largura_ - fixo) / std::max(1.0, soma - fixo) * 0.995);
                normal_.setPointSizeF(tamanho);
                negrito_ = normal_;
                negrito_.setBold(true);
                soma = calcula();
            }
        }
        QList<double> w(n, 0);
        if (soma <= largura_) {
            double pesos = 0;
            for (const auto& c : colunas)
                pesos += c.largura;
            for (int i = 0; i < n; ++i)
                w[i] = natural[i] + (largura_ - soma) * colunas[i].largura / pesos;
        } else {
            // The columns narrower than their share keep their width; the others share what is left.
            QList<int> largas;
            for (int i = 0; i < n; ++i)
                largas.append(i);
            double resto = largura_;
            for (bool mudou = true; mudou && !largas.isEmpty();) {
                mudou = false;
                double pesos = 0;
                for (int i : largas)
                    pesos += colunas[i].largura;
                for (qsizetype k = 0; k < largas.size();) {
                    const int i = largas[k];
                    if (natural[i] <= resto * colunas[i].largura / pesos) {
                        w[i] = natural[i];
                        resto -= natural[i];
                        largas.removeAt(k);
                        mudou = true;
                    } else {
                        ++k;
                    }
                }
                if (!mudou) {
                    for (int i : largas)
                        w[i] = std::max(2 * margem_ + mm_, resto * colunas[i].largura / pesos);
                }
            }
        }
        xs_.clear();
        ws_.clear();
        double x = 0;
        for (int i = 0; i < n; ++i) {
            xs_.append(x);
            ws_.append(w[i]);
            x += w[i];
        }
    }

    // The lines of a text in a width: whole words while they fit, a word wider than the width cut
    // between letters. Every character but the blanks at the breaks is kept.
    static QStringList quebra(const QString& t, double largura, const Metricas& m)
    {
        if (m.larguras->de(t) <= largura)
            return {t};
        QStringList linhas;
        const double espaco = m.larguras->de(QStringLiteral(" "));
        QString atual;
        double ocupado = 0;
        bool vazia = true;   // no word on the current line yet
        for (const QString& palavra : t.split(QLatin1Char(' '))) {
            const double w = m.larguras->de(palavra);
            if (!vazia && ocupado + espaco + w <= largura) {
                atual += QLatin1Char(' ') + palavra;
                ocupado += espaco + w;
                continue;
            }
            if (!vazia) {
                linhas.append(atual);
                atual.clear();
                ocupado = 0;
            }
            vazia = false;
            if (w <= largura) {
                atual = palavra;
                ocupado = w;
                continue;
            }
            for (qsizetype k = 0; k < palavra.size();) {
                // A character outside the basic plane is two QChars: never split them.
                const qsizetype n = palavra.at(k).isHighSurrogate() && k + 1 < palavra.size() ? 2 : 1;
                const QString c = palavra.mid(k, n);
                k += n;
                const double wc = m.larguras->de(c);
                if (!atual.isEmpty() && ocupado + wc > largura) {
                    linhas.append(atual);
                    atual.clear();
                    ocupado = 0;
                }
                atual += c;
                ocupado += wc;
            }
        }
        if (!vazia || linhas.isEmpty())
            linhas.append(atual);
        return linhas;
    }

    // The cells in textos_ (their widths in larguras_, their lines in quebras_ when they wrap), on
    // `linhas` lines. A row taller than a page goes on over the next pages.
    void linhasDeCelulas(int linhas, const QFont* f = nullptr)
    {
        const double altura = alturaLinha_ * linhas;
        garante(altura <= corpo_ ? altura : alturaLinha_);
        fonte(f ? *f : normal_);
        const auto& colunas = e_->colunas();
        const int n = int(colunas.size());
        for (int k = 0; k < linhas; ++k) {
            if (k > 0 && altura > corpo_) {
                garante(alturaLinha_);
                fonte(f ? *f : normal_);
            }
            for (int i = 0; i < n; ++i) {
                const QString* t = nullptr;
                double w = 0;
                if (quebras_[i].isEmpty()) {
                    if (k == 0) {
                        t = &textos_[i];
                        w = larguras_[i];
                    }
                } else if (k < quebras_[i].size()) {
                    t = &quebras_[i][k];
                    w = atual_->larguras->de(*t);
                }
                if (t && !t->isEmpty())
                    escreve(QRectF(xs_[i] + margem_, y_, ws_[i] - 2 * margem_, alturaLinha_), *t, w, alinhamento(colunas[i]));
            }
            y_ += alturaLinha_;
        }
    }

    static Qt::Alignment alinhamento(const Execucao::Coluna& c)
    {
        if (c.alinhamento == Definicao::Alinhamento::Direita)
            return Qt::AlignRight;
        if (c.alinhamento == Definicao::Alinhamento::Centro)
            return Qt::AlignHCenter;
        return Qt::AlignLeft;
    }

    // One line of text of width w (the caller's measure) in r.
    void escreve(const QRectF& r, const QString& t, qreal w, Qt::Alignment a)
    {
        if (t.isEmpty())
            return;
        const QFontMetricsF& fm = *atual_->fm;
        qreal x = r.left();
        if (a & Qt::AlignRight)
            x = r.right() - w;
        else if (a & Qt::AlignHCenter)
            x = r.left() + (r.width() - w) / 2;
        const qreal base = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
        p_.drawText(QPointF(x, base), t);
    }

    // A text in lines of height h inside the width of r; returns the height used.
    double paragrafo(const QRectF& r, const QString& t, double h, Qt::Alignment a)
    {
        const QStringList linhas = quebra(t, r.width(), *atual_);
        double y = r.top();
        for (const QString& l : linhas) {
            escreve(QRectF(r.left(), y, r.width(), h), l, atual_->larguras->de(l), a);
            y += h;
        }
        return h * double(linhas.size());
    }

    void cabecalhoDaPagina()
    {
        ++pagina_;
        y_ = 0;
        p_.setPen(Qt::black);
        // Page number and the moment of the run in the top right corner; the header lines beside them.
        const double direita = 60 * mm_;
        fonte(cabecalho_);
        const double h = atual_->fm->height() * 1.2;
        paragrafo(QRectF(largura_ - direita, 0, direita, h), QStringLiteral("Página %1").arg(pagina_), h, Qt::AlignRight);
        paragrafo(QRectF(largura_ - direita, h, direita, h), QStringLiteral("Emitido em ") + emitido_, h, Qt::AlignRight);
        for (const auto& l : e_->cabecalho()) {
            fonte(l.estilo == Definicao::Estilo::Empresa ? empresa_ : l.estilo == Definicao::Estilo::Titulo ? titulo_ : cabecalho_);
            const double hl = atual_->fm->height() * 1.2;
            if (l.estilo == Definicao::Estilo::Titulo)
                y_ += paragrafo(QRectF(direita, y_, largura_ - 2 * direita, hl), l.texto, hl, Qt::AlignHCenter);
            else
                y_ += paragrafo(QRectF(0, y_, largura_ - direita, hl), l.texto, hl, Qt::AlignLeft);
        }
        y_ = qMax(y_, 2 * h);
        y_ += mm_;
        p_.setPen(QPen(Qt::black, 0.3 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        p_.setPen(Qt::black);
        y_ += mm_;
        fonte(negrito_);
        const auto& colunas = e_->colunas();
        double titulos = alturaLinha_;
        for (int i = 0; i < colunas.size(); ++i)
            titulos = std::max(titulos, paragrafo(QRectF(xs_[i] + margem_, y_, ws_[i] - 2 * margem_, alturaLinha_), colunas[i].titulo,
                                                  alturaLinha_, alinhamento(colunas[i])));
        y_ += titulos;
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        p_.setPen(Qt::black);
        y_ += mm_ * 0.8;
    }

    QPagedPaintDevice& d_;
    QPainter& p_;
    const Execucao* e_ = nullptr;
    Medidas medidas_;
    double mm_ = 1, largura_ = 0, fundo_ = 0, corpo_ = 0, y_ = 0, alturaLinha_ = 10, margem_ = 1;
    QFont normal_, negrito_, cabecalho_, empresa_, titulo_;
    QList<double> xs_, ws_;
    QStringList textos_;
    QList<double> larguras_;
    QList<QStringList> quebras_;
    QString emitido_;
    int pagina_ = 0;
    std::vector<std::unique_ptr<Metricas>> metricas_;
    Metricas* atual_ = nullptr;
    Metricas* normalM_ = nullptr;   // of the rows' fonts, once laid out
    Metricas* negritoM_ = nullptr;
};

void preparaPagina(QPagedPaintDevice& d, const Execucao& e)
{
    QPageLayout layout(QPageSize(QPageSize::A4), e.definicao().paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    d.setPageLayout(layout);
}

}  // namespace

qint64 desenha(const Execucao& e, QPagedPaintDevice& dispositivo, Progresso* progresso)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível começar a desenhar o relatório."));
    auto fim = qScopeGuard([&] { p.end(); });
    Pintor pintor(dispositivo, p);
    return percorre(e, pintor, progresso);
}

qint64 geraPdf(const Execucao& e, const QString& caminho, Progresso* progresso)
{
    mantemMemoriaLiberada();
    {
        QFile teste(caminho);
        if (!teste.open(QIODevice::WriteOnly))
            throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, teste.errorString()));
    }
    try {
        QPdfWriter w(caminho);
        w.setResolution(300);
        w.setCreator(QStringLiteral("Quorvel"));
        w.setTitle(e.titulo());
        preparaPagina(w, e);
        return desenha(e, w, progresso);
    } catch (...) {
        QFile::remove(caminho);   // no half-written report is left behind
        throw;
    }
}

qint64 geraPdf(const Execucao& e, QIODevice& destino, Progresso* progresso)
{
    mantemMemoriaLiberada();
    QPdfWriter w(&destino);
    w.setResolution(300);
    w.setCreator(QStringLiteral("Quorvel"));
    w.setTitle(e.titulo());
    preparaPagina(w, e);
    return desenha(e, w, progresso);
}

qint64 imprime(const Execucao& e, QPrinter& impressora, Progresso* progresso)
{
    mantemMemoriaLiberada();
    impressora.setDocName(e.titulo());
    impressora.setPageOrientation(e.definicao().paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return desenha(e, impressora, progresso);
}

struct ProgressoJanela::Dados {
    QWidget* pai = nullptr;
    QString texto;
    QProgressDialog* janela = nullptr;
    qint64 total = 0;
};

ProgressoJanela::ProgressoJanela(QWidget* pai, const QString& texto) : d_(new Dados)
{
    d_->pai = pai;
    d_->texto = texto;
}

ProgressoJanela::~ProgressoJanela()
{
    delete d_->janela;
    delete d_;
}

void ProgressoJanela::inicia(qint64 total)
{
    d_->total = total;
    if (!d_->janela) {
        d_->janela = new QProgressDialog(d_->texto, QStringLiteral("Cancelar"), 0, 1000, d_->pai);
        d_->janela->setWindowTitle(QStringLiteral("Relatório"));
        d_->janela->setWindowModality(Qt::ApplicationModal);
        d_->janela->setMinimumDuration(700);
        d_->janela->setAutoClose(false);
        d_->janela->setAutoReset(false);
    }
    d_->janela->setValue(0);
}

bool ProgressoJanela::avanca(qint64 feitas)
{
    if (!d_->janela)
        return true;
    d_->janela->setLabelText(QStringLiteral("%1\n%2 de %3 linhas").arg(d_->texto).arg(feitas).arg(d_->total));
    d_->janela->setValue(d_->total > 0 ? int(qMin<qint64>(1000, feitas * 1000 / d_->total)) : 0);
    QCoreApplication::processEvents();
    return !d_->janela->wasCanceled();
}

void ProgressoJanela::termina()
{
    if (d_->janela)
        d_->janela->hide();
}

}  // namespace qv::report
