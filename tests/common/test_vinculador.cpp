#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Vinculador.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace qv;
using namespace qv::test;

namespace {

QVariant escrito(const QList<dados::Valor>& vs, const QString& coluna, bool* achou = nullptr)
{
    for (const dados::Valor& v : vs)
        if (v.coluna == coluna) {
            if (achou)
                *achou = true;
            return v.valor;
        }
    if (achou)
        *achou = false;
    return {};
}

struct CasoTexto {
    unsigned normalizacao;
    bool nulo;
    const char16_t* digitado;
    QVariant esperado;
};

TEST(Vinculador, TextIsStoredNormalisedAndAnEmptyBoxAsTextOrNullAsDeclared)
{
    const QVariant nuloTexto = nulo();
    const CasoTexto casos[] = {
        {NormalizacaoPadrao, false, u"  ab'c  ", QStringLiteral("ABC")},
        {NormalizacaoPadrao | SemAcentos, false, u" são joão ", QStringLiteral("SAO JOAO")},
        {Maiusculas, false, u" a b ", QStringLiteral(" A B ")},
        {SemNormalizar, false, u"x'y", QStringLiteral("x'y")},
        {NormalizacaoPadrao, false, u"", QStringLiteral("")},
        {NormalizacaoPadrao, false, u"'''", QStringLiteral("")},
        {NormalizacaoPadrao, true, u"   ", nuloTexto},
    };
    for (const CasoTexto& c : casos) {
        QLineEdit caixa;
        Vinculador v;
        Campo& campo = v.texto(&caixa, QStringLiteral("COL")).normaliza(c.normalizacao);
        if (c.nulo)
            campo.vazioNulo();
        caixa.setText(QString::fromUtf16(c.digitado));
        const QVariant valor = escrito(v.valores(true), QStringLiteral("COL"));
        SCOPED_TRACE(QString::fromUtf16(c.digitado).toStdString());
        EXPECT_EQ(valor.isNull(), c.esperado.isNull());
        EXPECT_EQ(valor.toString(), c.esperado.toString());
        // The box keeps what was typed (a refused or failed save leaves the form as it was).
        EXPECT_EQ(caixa.text(), QString::fromUtf16(c.digitado));
    }
}

TEST(Vinculador, NumberBoxesReadTheWorkstationsFormatAndRefuseWhatIsNotANumber)
{
    const struct {
        bool inteiro;
        const char* digitado;
        QVariant esperado;   // invalid: refused
    } casos[] = {
        {false, "12,5", 12.5},  {false, "12.5", 12.5},      {false, "1.234,5", 1234.5}, {true, "42", qint64(42)},
        {false, "", QVariant()}, {false, "ABC", QVariant()}, {true, "1,5", QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QWidget form;
        auto* caixa = new QLineEdit(&form);
        auto* rotulo = new QLabel(QStringLiteral("Meta 20 pés"), &form);
        rotulo->setBuddy(caixa);
        Vinculador v;
        if (c.inteiro)
            v.inteiro(caixa, QStringLiteral("N"));
        else
            v.decimal(caixa, QStringLiteral("N"));
        caixa->setText(QString::fromLatin1(c.digitado));
        const QString falha = v.campo(QStringLiteral("N"))->falha();
        if (!c.esperado.isValid() && *c.digitado) {
            EXPECT_EQ(falha, QStringLiteral("Por favor informe um número válido em Meta 20 pés !"));
            continue;
        }
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
        const QVariant valor = escrito(v.valores(true), QStringLiteral("N"));
        if (!c.esperado.isValid())
            EXPECT_TRUE(valor.isNull());
        else
            EXPECT_DOUBLE_EQ(valor.toDouble(), c.esperado.toDouble());
    }
}

TEST(Vinculador, WhatIsWrittenDependsOnTheModeAndOnWhatTheFieldSays)
{
    QLineEdit codigo, observacao, senha;
    QLabel rotulo;
    QCheckBox marca;
    QComboBox lista;
    lista.addItems({QStringLiteral("SP"), QStringLiteral("RJ")});
    lista.setCurrentIndex(-1);
    Vinculador v;
    v.texto(&codigo, QStringLiteral("CODIGO")).soInclusao();
    v.texto(&observacao, QStringLiteral("OBS")).vazioNulo().mantemSeVazio();
    v.rotulo(&rotulo, QStringLiteral("CRIADO"));
    v.marca(&marca, QStringLiteral("ATIVO"), QStringLiteral("T"), QStringLiteral("F"));
    v.lista(&lista, QStringLiteral("UF"));
    codigo.setText(QStringLiteral("c1"));

    bool achou = false;
    const auto novo = v.valores(true);
    EXPECT_EQ(escrito(novo, QStringLiteral("CODIGO")).toString(), QStringLiteral("C1"));
    EXPECT_TRUE(escrito(novo, QStringLiteral("OBS"), &achou).isNull());
    EXPECT_TRUE(achou);  // a new row gets null
    escrito(novo, QStringLiteral("CRIADO"), &achou);
    EXPECT_FALSE(achou);
    EXPECT_EQ(escrito(novo, QStringLiteral("ATIVO")).toString(), QStringLiteral("F"));
    EXPECT_TRUE(escrito(novo, QStringLiteral("UF")).isNull());

    const auto alterado = v.valores(false);
    escrito(alterado, QStringLiteral("CODIGO"), &achou);
    EXPECT_FALSE(achou);
    escrito(alterado, QStringLiteral("OBS"), &achou);
    EXPECT_FALSE(achou);  // a blank box keeps what is stored
    observacao.setText(QStringLiteral("nova"));
    EXPECT_EQ(escrito(v.valores(false), QStringLiteral("OBS")).toString(), QStringLiteral("NOVA"));
}

TEST(Vinculador, LoadShowsEachKindAndClearEmptiesThem)
{
    QLineEdit texto, cep, numero;
    QPlainTextEdit longo;
    QCheckBox marca;
    QComboBox lista;
    lista.addItem(QStringLiteral("Reefer"), QStringLiteral("R"));
    lista.addItem(QStringLiteral("Standard"), QStringLiteral("S"));
    Vinculador v;
    v.texto(&texto, QStringLiteral("T"));
    v.mascara(&cep, QStringLiteral("CEP"), QStringLiteral("#####-###"));
    v.decimal(&numero, QStringLiteral("N"));
    v.texto(&longo, QStringLiteral("L"));
    v.marca(&marca, QStringLiteral("M"), QStringLiteral("S"), nulo());
    v.lista(&lista, QStringLiteral("TIPO"), false);
    EXPECT_EQ(v.colunas(), (QStringList{"T", "CEP", "N", "L", "M", "TIPO"}));
    v.carrega({{"T", QStringLiteral("  abc  ")}, {"CEP", QStringLiteral("01310100")}, {"N", 2.5},
               {"L", QStringLiteral("linha 1\nlinha 2")}, {"M", QStringLiteral("S")}, {"TIPO", QStringLiteral("S")}});
    EXPECT_EQ(texto.text(), QStringLiteral("abc"));
    EXPECT_EQ(cep.displayText(), QStringLiteral("01310-100"));
    EXPECT_EQ(leNumero(numero.text()), 2.5);
    EXPECT_EQ(longo.toPlainText(), QStringLiteral("linha 1\nlinha 2"));
    EXPECT_TRUE(marca.isChecked());
    EXPECT_EQ(lista.currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(escrito(v.valores(true), QStringLiteral("CEP")).toString(), QStringLiteral("01310-100"));

    v.limpa();
    EXPECT_TRUE(texto.text().isEmpty());
    EXPECT_TRUE(numero.text().isEmpty());
    EXPECT_FALSE(marca.isChecked());
    EXPECT_EQ(lista.currentIndex(), -1);
    // An untouched masked box stores null, or what it shows when told to.
    EXPECT_TRUE(escrito(v.valores(true), QStringLiteral("CEP")).isNull());
    v.campo(QStringLiteral("CEP"))->guardaComoMostra();
    EXPECT_EQ(escrito(v.valores(true), QStringLiteral("CEP")).toString(), QStringLiteral("_____-___"));
}

class VinculadorBanco : public TesteBanco {};

// The first failing check, in declaration order, is told with the focus on its field; a unique value
// held by another row is found at the save, whatever the mode, and on leaving the box of a new row.
TEST_P(VinculadorBanco, ChecksRunInOrderAndUniqueValuesAreTestedOnLeavingAndAtTheSave)
{
    instalaConvencoesTeclado();
    const qint64 santos =
        db().scalar(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID")).toLongLong();
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    auto* codigo = new QLineEdit(&form);
    codigo->setObjectName(QStringLiteral("txtCode"));
    auto* nome = new QLineEdit(&form);
    nome->setObjectName(QStringLiteral("txtNome"));
    l->addWidget(codigo);
    l->addWidget(nome);
    Vinculador v;
    v.texto(codigo, QStringLiteral("PORT_CODE")).obrigatorio(QStringLiteral("Codigo do Porto !")).unico(QStringLiteral("Porto já Cadastrado !"));
    v.texto(nome, QStringLiteral("PORT_NOME")).obrigatorio(QStringLiteral("Nome do Porto !"));
    const dados::Tabela portos(QStringLiteral("PORTOS"), QStringLiteral("PORT_ID"));
    bool novo = true;
    v.verificaUnicos(portos, [&] { return novo; }, kTituloPadrao);
    mostra(&form);

    EXPECT_FALSE(v.confere(kTituloPadrao));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo do Porto !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));

    prompts.limpa();
    digita(&form, QStringLiteral("txtCode"), QStringLiteral("brssz"));
    foca(&form, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Porto já Cadastrado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    const Campo* d = v.duplicado(db(), portos, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mensagemUnico(), QStringLiteral("Porto já Cadastrado !"));
    // The row itself does not count against its own code.
    EXPECT_EQ(v.duplicado(db(), portos, santos), nullptr);

    // In alter mode leaving the box says nothing; the save still finds it.
    prompts.limpa();
    novo = false;
    foca(&form, QStringLiteral("txtNome"));
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_NE(v.duplicado(db(), portos, santos + 1), nullptr);
}

QV_NOS_DOIS_BANCOS(VinculadorBanco);

}  // namespace

// A stored value a number or masked box cannot show as it is goes back as stored while the box still
// shows it; once the box's text changes the save reads the text. A stored text the mask holds is
// written as the box gives it.
TEST(Vinculador, StoredValuesTheBoxCannotHoldGoBackWholeUntilTheTextChanges)
{
    struct Caso {
        const char* nome;
        QVariant guardado;
        QVariant semMudar;   // what an untouched save writes
        QString digitado;
        QVariant digitadoGrava;   // a null QVariant: the save refuses the text
    };
    const Caso casos[] = {
        {"numero negativo", -12.25, -12.25, QStringLiteral("7"), 7.0},
        // A stored null shows an empty box, which this field saves as 0 (its rule for an empty box).
        {"numero nulo", QVariant(), 0, QStringLiteral("-3"), QVariant()},
        {"mascara que nao cabe", QStringLiteral("CEPNAODIGITO"), QStringLiteral("CEPNAODIGITO"), QStringLiteral("04538133"),
         QStringLiteral("04538-133")},
        {"mascara que cabe", QStringLiteral("01310100"), QStringLiteral("01310-100"), QStringLiteral("04538133"),
         QStringLiteral("04538-133")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        QWidget forma;
        auto* numero = new QLineEdit(&forma);
        auto* cep = new QLineEdit(&forma);
        Vinculador v;
        v.decimal(numero, QStringLiteral("N")).vazioNulo(false).zeroNaFrente();
        v.mascara(cep, QStringLiteral("CEP"), QStringLiteral("#####-###"));
        const bool ehNumero = k.guardado.typeId() != QMetaType::QString;
        const QString coluna = ehNumero ? QStringLiteral("N") : QStringLiteral("CEP");
        QLineEdit* caixa = ehNumero ? numero : cep;
        v.carrega({{coluna, k.guardado}});
        const QVariant semMudar = escrito(v.valores(false), coluna);
        EXPECT_EQ(semMudar.isNull(), k.semMudar.isNull());
        if (!k.semMudar.isNull())
            EXPECT_EQ(semMudar.toString(), k.semMudar.toString());
        caixa->clear();
        caixa->setText(k.digitado);
        if (k.digitadoGrava.isNull())
            EXPECT_THROW(v.valores(false), Recusa);
        else
            EXPECT_EQ(escrito(v.valores(false), coluna).toString(), k.digitadoGrava.toString());
    }
}

// A field of the form's own kind fills through the form's place: the place holds the stored value while
// the box shows the fill (a size the list shows as another entry, a text longer than the box's typing
// limit, shown whole), forgets it once the clerk picks or types and on a clear, and a fill the form's
// function made through the place itself stays as that fill recorded it. The save still writes the
// form's own conversion.
TEST(Vinculador, AFieldOfItsOwnKindFillsThroughTheFormsPlace)
{
    QWidget forma;
    auto* lugar = new Preenchimento(&forma);
    auto* tamanho = new QComboBox(&forma);
    tamanho->addItems({QStringLiteral("20"), QStringLiteral("40")});
    auto* site = new QLineEdit(&forma);
    site->setMaxLength(5);
    auto* cnpj = new QLineEdit(&forma);
    Vinculador v;
    v.proprio(
        tamanho, QStringLiteral("TAM"), [&](const QVariant& x) { tamanho->setCurrentIndex(x.toInt() == 20 ? 0 : 1); },
        [&]() -> std::optional<QVariant> { return tamanho->currentIndex() == 0 ? 20 : 40; }, [&] { tamanho->setCurrentIndex(-1); });
    v.proprio(
        site, QStringLiteral("SITE"), [&](const QVariant& x) { site->setText(x.toString().trimmed()); },
        [&]() -> std::optional<QVariant> { return site->text().toUpper(); }, [&] { site->clear(); });
    v.proprio(
        cnpj, QStringLiteral("CNPJ"),
        [&](const QVariant& x) { lugar->preenche(cnpj, QStringLiteral("GUARDADO"), Preenchimento::Modo::Correcao, x.toString()); },
        [&]() -> std::optional<QVariant> { return lugar->valor(cnpj, cnpj->text()); }, [&] { cnpj->clear(); });

    v.carrega({{QStringLiteral("TAM"), 45}, {QStringLiteral("SITE"), QStringLiteral(" www.longo.com ")},
               {QStringLiteral("CNPJ"), QStringLiteral("11.222")}});
    EXPECT_EQ(tamanho->currentText(), QStringLiteral("40"));
    EXPECT_EQ(site->text(), QStringLiteral("www.longo.com"));
    for (QWidget* w : std::initializer_list<QWidget*>{tamanho, site, cnpj})
        EXPECT_TRUE(lugar->intocada(w)) << w->metaObject()->className();
    EXPECT_EQ(lugar->valor(tamanho, {}).toInt(), 45);
    EXPECT_EQ(lugar->valor(site, {}).toString(), QStringLiteral(" www.longo.com "));
    EXPECT_EQ(lugar->valor(cnpj, {}).toString(), QStringLiteral("GUARDADO"));
    const QList<dados::Valor> semMudar = v.valores(false);
    EXPECT_EQ(escrito(semMudar, QStringLiteral("TAM")).toInt(), 40);
    EXPECT_EQ(escrito(semMudar, QStringLiteral("SITE")).toString(), QStringLiteral("WWW.LONGO.COM"));
    EXPECT_EQ(escrito(semMudar, QStringLiteral("CNPJ")).toString(), QStringLiteral("GUARDADO"));

    // The clerk's pick and typing are the clerk's.
    tamanho->setCurrentIndex(0);
    emit tamanho->activated(0);
    site->setText(QStringLiteral("x"));
    emit site->textEdited(site->text());
    EXPECT_TRUE(lugar->digitada(tamanho));
    EXPECT_TRUE(lugar->digitada(site));
    EXPECT_FALSE(lugar->intocada(tamanho));
    EXPECT_EQ(escrito(v.valores(false), QStringLiteral("TAM")).toInt(), 20);

    // A new look-up after a clear finds nothing of the row before.
    v.carrega({{QStringLiteral("TAM"), 20}});
    EXPECT_TRUE(lugar->intocada(tamanho));
    v.limpa();
    for (QWidget* w : std::initializer_list<QWidget*>{tamanho, site})
        EXPECT_FALSE(lugar->intocada(w)) << w->metaObject()->className();
    EXPECT_EQ(lugar->valor(tamanho, QStringLiteral("lido")).toString(), QStringLiteral("lido"));
}
