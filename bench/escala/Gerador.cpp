#include "escala/Gerador.h"

#include "escala/Aleatorio.h"
#include "platform/db/Migrations.h"
#include "shell/Login.h"
#include "shell/Menu.h"
#include "shell/Senha.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::escala {

namespace {

constexpr Instante kHora = 3600;
constexpr Instante kDia = 86400;

// ---------------------------------------------------------------------------------------------------
// Words the names are made of
// ---------------------------------------------------------------------------------------------------

const char* const kPrenomes[] = {
    "JOSE", "JOAO", "ANTONIO", "FRANCISCO", "CARLOS", "PAULO", "PEDRO", "LUCAS", "LUIZ", "MARCOS", "LUIS", "GABRIEL",
    "RAFAEL", "DANIEL", "MARCELO", "BRUNO", "EDUARDO", "FELIPE", "RAIMUNDO", "RODRIGO", "MANOEL", "MATEUS", "ANDRE",
    "FERNANDO", "FABIO", "LEONARDO", "GUSTAVO", "GUILHERME", "LEANDRO", "TIAGO", "ANDERSON", "RICARDO", "MARCIO",
    "JORGE", "SEBASTIAO", "ALEXANDRE", "ROBERTO", "EDSON", "DIEGO", "VITOR", "SERGIO", "CLAUDIO", "MARIA", "ANA",
    "FRANCISCA", "ANTONIA", "ADRIANA", "JULIANA", "MARCIA", "FERNANDA", "PATRICIA", "ALINE", "SANDRA", "CAMILA",
};
const char* const kSobrenomes[] = {
    "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA", "LIMA", "GOMES", "COSTA",
    "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA",
    "DIAS", "NASCIMENTO", "ANDRADE", "MOREIRA", "NUNES", "MARQUES", "MACHADO", "MENDES", "FREITAS", "CARDOSO",
    "RAMOS", "GONCALVES", "SANTANA", "TEIXEIRA", "ARAUJO", "PINTO", "CORREIA", "MOURA", "CAVALCANTI", "MONTEIRO",
    "BATISTA", "CAMPOS", "REIS", "MIRANDA", "FONSECA", "AZEVEDO", "BORGES", "PIRES", "SALES",
};
const char* const kPalavrasEmpresa[] = {
    "ATLANTICO", "AURORA", "BANDEIRANTE", "BRASIL", "CENTRAL", "CRUZEIRO", "DELTA", "ESTRELA", "FORTALEZA", "GLOBAL",
    "HORIZONTE", "IGUACU", "IMPERIAL", "JEQUITIBA", "LITORAL", "MERIDIANO", "NACIONAL", "NORTE", "OCEANICA", "PAMPA",
    "PARANA", "PIONEIRA", "PLANALTO", "PRIMAVERA", "REAL", "SERRANA", "SUL", "TROPICAL", "UNIAO", "VALE", "VITORIA",
    "ZENITE", "AGRO", "ALIANCA", "CAFE", "FRUTAS", "GRAOS", "MADEIRAS", "METAIS", "PAPEL", "QUIMICA", "TEXTIL",
};
const char* const kFormasEmpresa[] = {"LTDA", "S.A.", "COMERCIO LTDA", "EXPORTADORA LTDA", "INDUSTRIA S.A.", "AGRICOLA LTDA", "EIRELI"};
const char* const kPalavrasNavio[] = {
    "ATLANTIC", "PACIFIC", "NORTHERN", "SOUTHERN", "EVER", "STAR", "OCEAN", "SEA", "BLUE", "GOLDEN", "SILVER", "GRAND",
    "ROYAL", "NOBLE", "SWIFT", "BRAVE", "CAPE", "BAY", "HARBOUR", "EXPRESS", "TRADER", "VOYAGER", "PIONEER", "SPIRIT",
};
const char* const kPalavrasLinha[] = {
    "BLUE", "OCEAN", "STAR", "CROWN", "WAVE", "TIDE", "ANCHOR", "COMPASS", "HARBOR", "MERIDIAN", "NORTH", "SOUTH", "EAST",
    "WEST", "ATLAS", "ORION", "POLAR", "CORAL", "DOLPHIN", "FALCON", "EAGLE", "TRITON", "NEPTUNE", "AQUA", "MARINE",
};
const char* const kFormasLinha[] = {"LINES", "SHIPPING", "CONTAINER LINE", "MARITIME", "NAVEGACAO", "LOGISTICS"};
const char* const kFormasLessor[] = {"LEASING", "CONTAINER LEASING", "RENTALS", "EQUIPMENT"};

struct PortoFixo {
    const char* codigo;
    const char* nome;
};
// The Brazilian ports the depots sit at, first in the table.
const PortoFixo kPortosBrasil[] = {
    {"BRSSZ", "SANTOS"}, {"BRRIO", "RIO DE JANEIRO"}, {"BRPNG", "PARANAGUA"}, {"BRITJ", "ITAJAI"}, {"BRSUA", "SUAPE"},
    {"BRSSA", "SALVADOR"}, {"BRRIG", "RIO GRANDE"}, {"BRVIX", "VITORIA"}, {"BRPEC", "PECEM"}, {"BRMAO", "MANAUS"},
    {"BRIOA", "ITAPOA"}, {"BRNVT", "NAVEGANTES"}, {"BRSFS", "SAO FRANCISCO DO SUL"}, {"BRBEL", "BELEM"},
    {"BRFOR", "FORTALEZA"}, {"BRIGI", "ITAGUAI"}, {"BRIMB", "IMBITUBA"}, {"BRVDC", "VILA DO CONDE"},
};
const char* const kPaises[] = {"CN", "US", "DE", "NL", "BE", "ES", "IT", "AR", "UY", "CL", "PE", "CO", "MX", "SG", "KR", "JP", "IN", "AE", "ZA", "PT"};

struct TipoFixo {
    const char* codigo;
    const char* nome;
    int tamanho;
    char tipo;   // 'S' dry, 'R' reefer
    int peso;    // share of the fleet, per mil
};
const TipoFixo kTipos[] = {
    {"20DC", "20 DRY CONTAINER", 20, 'S', 330}, {"40DC", "40 DRY CONTAINER", 40, 'S', 140},
    {"40HC", "40 HIGH CUBE", 40, 'S', 300},      {"20RF", "20 REEFER", 20, 'R', 30},
    {"40RH", "40 REEFER HIGH CUBE", 40, 'R', 120}, {"20OT", "20 OPEN TOP", 20, 'S', 20},
    {"40OT", "40 OPEN TOP", 40, 'S', 20},        {"20FR", "20 FLAT RACK", 20, 'S', 15},
    {"40FR", "40 FLAT RACK", 40, 'S', 15},       {"20TK", "20 TANK", 20, 'S', 10},
};

const char* const kCargas[][2] = {
    {"GR", "GRAOS"}, {"CF", "CAFE"}, {"AC", "ACUCAR"}, {"CA", "CARNES CONGELADAS"}, {"FR", "FRUTAS"},
    {"PA", "PAPEL E CELULOSE"}, {"MA", "MADEIRA"}, {"QU", "QUIMICOS"}, {"TX", "TEXTEIS"}, {"MQ", "MAQUINAS"},
    {"AU", "AUTOPECAS"}, {"CE", "CERAMICA"}, {"SU", "SUCOS"}, {"FA", "FARELO"}, {"AL2", "ALGODAO"},
    {"RE", "RESINAS"}, {"CO", "COURO"}, {"GE", "CARGA GERAL"},
};

// Gate-in activities and their shares (per mil); gate-out activities likewise. Every gate-out kind
// listed goes out on a booking of the matching kind (BKG_TIPO).
struct Atividade {
    int id;
    int peso;
    int tipoBooking;   // -1: no booking
    const char* tela;
};
const Atividade kEntradas[] = {
    {1, 520, -1, "Recebimento de Vazios"}, {3, 330, -1, "Devolucao de Importacao"}, {4, 80, -1, "Transferencia Rodoviaria"},
    {5, 30, -1, "Recebimento de On Hire"}, {7, 40, -1, "Recebimento de Pulmao"},
};
const Atividade kSaidas[] = {
    {11, 600, 0, "Liberacao de Exportacao"}, {12, 150, 2, "Embarque de Vazios"}, {14, 110, 1, "Transferencia Rodoviaria"},
    {13, 90, 4, "Liberacao Off-Hire"}, {16, 50, 3, "Liberacao Venda"},
};

// Release pre-registration kinds (PRECAD_TIPO) and the booking kind each collects against (-1: an on-hire
// or sale reservation). The first five are the gate-outs' above; a sale may be either.
struct TipoLiberacao {
    const char* codigo;
    int tipoBooking;
    int peso;   // share of the open pre-registrations, per mil
};
const TipoLiberacao kLiberacoes[] = {
    {"EXP", 0, 450}, {"TRA", 1, 150}, {"EMB", 2, 120}, {"VEN", 3, 80}, {"OFF", 4, 80}, {"ONH", -1, 70}, {"SUL", 4, 50},
};
constexpr int kLiberacaoVenda = 3, kLiberacaoOnHire = 5;

// The kind of a gate-out's pre-registration, by the booking kind it went out on.
int liberacaoDaSaida(int tipoBooking)
{
    for (int k = 0; k < 5; ++k)
        if (kLiberacoes[k].tipoBooking == tipoBooking)
            return k;
    return 0;
}

const char* const kStatusAbertos[] = {"OK", "OK", "OK", "OK", "OK", "WS", "WS", "WE", "AR", "AE", "RE"};

struct Perfil {
    const char* nome;
    int parte;   // share of the users, per mil
};
const Perfil kPerfis[] = {
    {"ADMINISTRADOR", 20}, {"SUPERVISAO", 60}, {"PORTARIA", 300}, {"VISTORIA", 180}, {"OFICINA", 140},
    {"PLANEJAMENTO", 80}, {"COMERCIAL", 60}, {"FATURAMENTO", 50}, {"LAVAGEM", 40}, {"LACRES", 30},
    {"CONSULTA", 30}, {"TI", 10},
};

// ---------------------------------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------------------------------

std::string numeroComZeros(std::int64_t v, int largura)
{
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", largura, static_cast<long long>(v));
    return b;
}

// Three capital letters for a number below 17,576 (AAA, AAB, ...).
std::string tresLetras(std::int64_t k)
{
    std::string s(3, 'A');
    for (int i = 2; i >= 0; --i) {
        s[std::size_t(i)] = char('A' + k % 26);
        k /= 26;
    }
    return s;
}

std::string placa(std::uint64_t k)
{
    // Mercosul plate AAA9A99, a different one for every k below 45,697,600.
    k %= 45697600ULL;
    std::string s = tresLetras(std::int64_t(k / 2600));
    k %= 2600;
    s += char('0' + k / 260);
    s += char('A' + (k / 10) % 26);
    s += char('0' + k % 10);
    s += char('0' + (k * 7) % 10);
    return s;
}

// Old-format plate AAA9999, a different one for every k below 175,760,000; never equal to a Mercosul
// one (the fifth character is a digit).
std::string placaAntiga(std::uint64_t k)
{
    k %= 175760000ULL;
    return tresLetras(std::int64_t(k / 10000)) + numeroComZeros(std::int64_t(k % 10000), 4);
}

// A driver's truck. Two trucks in five still carry the old plate, the others the Mercosul one; every
// driver's plate differs from every other's.
std::string placaDoMotorista(std::int32_t m)
{
    const std::uint64_t k = std::uint64_t(m) * 7919 + 17;
    return Aleatorio::mistura(std::uint64_t(m) ^ 0x706c616361ULL) % 5 < 2 ? placaAntiga(k) : placa(k);
}

// The hauliers' shuttle trucks: the first drivers, each with a carrier, bring and take a share of the
// units all through the years (at full size the busiest about 15,000 times, the least busy about a
// thousand), while most trucks come a handful of times.
constexpr int kCaminhoesDaFrota = 50;
constexpr int kFrotaPorMil = 40;     // share of the gate movements made by them

std::string nomePessoa(Aleatorio& r)
{
    std::string s = r.um(kPrenomes);
    s += ' ';
    if (r.chance(600)) {
        s += r.um(kSobrenomes);
        s += ' ';
    }
    s += r.um(kSobrenomes);
    return s;
}

std::string cortado(std::string s, std::size_t n)
{
    if (s.size() > n)
        s.resize(n);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Weighted choice: the index whose cumulative weight passes a draw.
struct Pesos {
    std::vector<std::int64_t> acumulado;
    void soma(std::int64_t p) { acumulado.push_back((acumulado.empty() ? 0 : acumulado.back()) + std::max<std::int64_t>(p, 1)); }
    int escolhe(Aleatorio& r) const
    {
        const std::int64_t x = r.ate(acumulado.back());
        return int(std::upper_bound(acumulado.begin(), acumulado.end(), x) - acumulado.begin());
    }
};

// ---------------------------------------------------------------------------------------------------
// What the generation keeps in memory
// ---------------------------------------------------------------------------------------------------

struct Linha {
    std::int64_t id = 0;
    std::string codigo;              // the line's code, also its first owner prefix
    std::vector<std::string> prefixos;   // its owner prefixes, the code first
    std::string letrasLacre;         // its seals' letters
    int larguraLacre = 10;           // and the digits of their numbers
    std::int64_t proximoLacre = 0;   // the number of its next seal
    std::string nome;
    bool lessor = false;
    std::int64_t base20 = 0;   // handling value of a 20' unit on a weekday afternoon, in cents
};

struct Container {
    char numero[12];
    std::int32_t armador;   // index into the lines
    std::int16_t tipo;      // index into kTipos
};

struct Visita {
    Instante entrada = 0;
    Instante saida = 0;        // 0: still in the depot
    std::int32_t container = 0;
    std::int32_t booking = -1;  // index into the bookings, -1 none
    std::int32_t motoristaEntrada = 0, motoristaSaida = 0;
    std::int32_t cliente = -1;  // the importer of an import return
    std::int32_t navio = -1;    // the ship of a discharge
    std::int32_t intercambioEntrada = 0, intercambioSaida = 0;
    std::int16_t deposito = 0;
    std::int8_t entradaIdx = 0;  // index into kEntradas
    std::int8_t saidaIdx = -1;   // index into kSaidas
    std::int8_t status = 0;      // index into kStatusAbertos (open visits)
};

// A release pre-registration: of a gate-out (closed), of a release this generator makes no visit of or
// cancelled (closed), or of a truck still to come (open).
struct PreCadastro {
    Instante data = 0;
    std::int32_t visita = -1;     // the gate-out that used it
    std::int32_t booking = -1;    // its authority: a booking, or
    std::int32_t reserva = -1;    // an on-hire or sale reservation
    std::int32_t motorista = 0;
    std::int32_t agendamento = -1;   // index into the appointments
    std::int16_t deposito = 0, tipoCntr = 0;
    std::int8_t tipo = 0;         // index into kLiberacoes
    bool aberto = false;
    std::int32_t carregada = -1;  // an open export truck in the yard: the first unit the collector loaded on it
};

struct Booking {
    Instante primeiro = 0, ultimo = 0;
    std::int32_t armador = 0, deposito = 0, tipoBooking = 0, cliente = 0, navio = 0, portoDestino = 0, portoDescarga = 0;
    std::int32_t extra = 0;   // units still to go out (an open booking's balance)
    std::int32_t carga = 0, terminal = 0;   // indexes into the cargo types and terminals (set when written)
    std::array<std::int32_t, std::size(kTipos)> saidos{};
    std::int64_t id = 0;
    std::string numero;
    std::string viagem;
};

class Gerador {
public:
    Gerador(db::Connection& c, const Opcoes& o, const Andamento& a) : c_(c), o_(o), t_(o.tamanho), andamento_(a)
    {
        inicio_ = o.fim - Instante(t_.anos) * 365 * kDia - Instante(t_.anos / 4) * kDia;
    }

    Resumo gera();

private:
    void avisa(const QString& etapa, std::int64_t feitos, std::int64_t total)
    {
        if (andamento_)
            andamento_(etapa, feitos, total);
    }
    void conta(const char* tabela, std::int64_t n) { resumo_.linhas.append({QString::fromLatin1(tabela), n}); }
    std::int64_t proximoId(const char* tabela, const char* campo)
    {
        return c_.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(QLatin1String(campo), QLatin1String(tabela))).toLongLong() + 1;
    }

    void cadastros();
    void armadores();
    void usuarios();
    void motoristas();
    void containers();
    void visitas();
    void bookings();
    void intercambios();
    void numeraLacres();
    std::string lacreDaVisita(std::size_t visita) const;
    void preCadastros();
    void gravaBookings();
    void gravaVisitas();
    void gravaPreCadastros();
    void preCadRecebimentos();
    void gravaPreCadRecebimentos();
    void instrucoes();
    void reservas();
    void leasing();
    void log();
    void schedulesDescarga();
    void estimativas();
    void lavagensEAbastecimentos();
    void lacres();
    void schedulesEmbarque();
    void contadores();
    Instante horaDeTrabalho(Aleatorio& r, Instante dia) const;
    std::int64_t valorHandling(int armador, int tamanho, Instante t) const;

    db::Connection& c_;
    const Opcoes& o_;
    const Tamanho t_;
    const Andamento& andamento_;
    Resumo resumo_;
    Instante inicio_ = 0;

    std::vector<std::int64_t> depositos_;    // DEPOT_ID per depot
    std::vector<std::string> codigosDeposito_;
    Pesos pesoDeposito_;
    std::vector<std::int64_t> portos_;       // PORT_ID; the first ones Brazilian
    std::vector<std::int64_t> tipos_;        // TYPE_ID per kTipos entry
    std::vector<std::int64_t> cargas_;
    std::vector<std::int64_t> terminais_;
    std::vector<std::int64_t> navios_;
    std::int64_t primeiroCliente_ = 0, primeiraTransportadora_ = 0, primeiroMotorista_ = 0;
    std::int64_t primeiraOficina_ = 0;
    int oficinas_ = 0;
    std::vector<std::string> codigosCliente_;
    std::vector<Linha> linhas_;
    std::vector<int> indicesLinha_;          // the shipping lines (not lessors)
    std::vector<Container> frota_;
    std::int64_t primeiroContainer_ = 0;
    std::vector<std::string> nomesMotorista_;
    std::vector<std::int32_t> transportadoraDoMotorista_;
    std::vector<std::string> cpfs_;
    std::vector<Visita> visitas_;
    std::vector<Booking> bookings_;
    std::vector<std::int32_t> reservadasAbertas_;   // units in a depot reserved for a booking
    std::vector<std::int32_t> saidasComLacre_;      // the export gate-outs with a seal, by line, depot and visit
    std::vector<std::int32_t> numeroLacre_;         // per visit: its seal's number, -1 none
    std::vector<std::vector<std::string>> loginsPorDeposito_;
    std::int64_t ultimoIntercambio_ = 0;
    std::int64_t primeiroBooking_ = 0;
    std::vector<PreCadastro> preCadastros_;       // in id order (the order of their dates)
    std::vector<std::int32_t> preCadastroDaVisita_;   // per visit: index into preCadastros_, -1 none
    std::int32_t agendamentosLivres_ = 0;          // appointments no pre-registration took yet
    std::int64_t primeiroPreCadastro_ = 0, primeiroAgendamento_ = 0, primeiraReservaOnHire_ = 0;
    std::vector<std::int32_t> preCadRecebDaVisita_;   // per visit: the receipt pre-registration behind its gate-in, -1 none
    std::int64_t preCadRecebFechados_ = 0;            // closed receipt pre-registrations, in visit order, then the open ones
    std::int64_t primeiroPreCadReceb_ = 0, primeiraPreEstimativa_ = 0;
};

Instante Gerador::horaDeTrabalho(Aleatorio& r, Instante dia) const
{
    // Most movements between 06:00 and 22:00, a few through the night.
    const Instante inicioDoDia = dia - dia % kDia;
    const Instante segundos = r.chance(900) ? 6 * kHora + r.ate(16 * kHora) : r.ate(24 * kHora);
    return inicioDoDia + segundos;
}

std::int64_t Gerador::valorHandling(int armador, int tamanho, Instante t) const
{
    // The same rule writes the bands and prices the visits, so each visit's value is its band's.
    const std::int64_t segundos = ((t % kDia) + kDia) % kDia;
    const int faixa = segundos < 8 * kHora ? 0 : segundos < 18 * kHora ? 1 : 2;
    const int dia = diaDaSemana(t);
    std::int64_t v = linhas_[std::size_t(armador)].base20 * (tamanho == 40 ? 3 : 2) / 2;
    v = v * (faixa == 0 ? 130 : faixa == 1 ? 100 : 115) / 100;
    if (dia == 1 || dia == 7)
        v = v * 150 / 100;
    return v - v % 5;
}

// ---------------------------------------------------------------------------------------------------
// Registers
// ---------------------------------------------------------------------------------------------------

void Gerador::cadastros()
{
    const QString etapa = QStringLiteral("Cadastros");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;

    // Ports: the Brazilian ones, then foreign ports with made-up codes.
    {
        std::int64_t id = proximoId("PORTOS", "PORT_ID");
        CargaEmMassa p(c_, QStringLiteral("PORTOS"), {"PORT_ID", "PORT_CODE", "PORT_NOME"});
        const int total = std::max<int>(t_.portos, int(std::size(kPortosBrasil)));
        for (int i = 0; i < total; ++i, ++id) {
            if (i < int(std::size(kPortosBrasil))) {
                p.inteiro(id).texto(kPortosBrasil[i].codigo).texto(kPortosBrasil[i].nome);
            } else {
                Aleatorio r(s, fPorto, std::uint64_t(i));
                const int k = i - int(std::size(kPortosBrasil));
                const std::string codigo = std::string(kPaises[k % std::size(kPaises)]) + tresLetras(k / std::int64_t(std::size(kPaises)));
                p.inteiro(id).texto(codigo).texto(std::string("PORTO ") + r.um(kPalavrasNavio) + " " + codigo.substr(2));
            }
            p.fimDaLinha();
            portos_.push_back(id);
        }
        conta("PORTOS", p.termina());
    }

    // Depots and their configuration rows: the first row (the lowest CONF_ID) is the first depot's and
    // holds the interchange counter of them all.
    {
        std::int64_t id = proximoId("DEPOSITOS", "DEPOT_ID");
        CargaEmMassa d(c_, QStringLiteral("DEPOSITOS"),
                       {"DEPOT_ID", "DEPOT_CODE", "DEPOT_NOME", "DEPOT_RAZAO_APELIDO", "DEPOT_END", "DEPOT_CID", "DEPOT_ESTADO",
                        "DEPOT_CEP", "DEPOT_TEL", "DEPOT_ATIVO", "DEPOT_CNPJ", "PORT_ID", "DEPOT_META_OCUP_20", "DEPOT_META_OCUP_40"});
        const int portosDeposito = std::min<int>(int(std::size(kPortosBrasil)), std::max(1, t_.depositos / 2 + 1));
        std::vector<int> porPorto(std::size_t(portosDeposito), 0);
        for (int i = 0; i < t_.depositos; ++i, ++id) {
            Aleatorio r(s, fDeposito, std::uint64_t(i));
            // More depots at the first ports (Santos holds the most).
            const int porto = i < portosDeposito ? i : int(r.ate(std::min(4, portosDeposito)));
            const int n = ++porPorto[std::size_t(porto)];
            const std::string cidade = kPortosBrasil[porto].nome;
            const std::string codigo = std::string(kPortosBrasil[porto].codigo).substr(2) + numeroComZeros(n, 2);
            d.inteiro(id).texto(codigo).texto(cortado("DEPOT " + cidade + " " + std::to_string(n), 30))
                .texto(cortado("DEPOT " + cidade, 30)).texto("RODOVIA DO PORTO KM " + std::to_string(1 + r.ate(60)))
                .texto(cortado(cidade, 20)).texto("SP").texto(numeroComZeros(11000 + r.ate(88999), 5) + "-000")
                .texto("(13) 3" + numeroComZeros(r.ate(10000000), 7)).inteiro(1).texto(cnpjDoNumero(7000000 + std::uint64_t(i)))
                .inteiro(portos_[std::size_t(porto)]).centavos(100000 + r.ate(400000)).centavos(100000 + r.ate(400000));
            d.fimDaLinha();
            depositos_.push_back(id);
            codigosDeposito_.push_back(codigo);
            // A few big depots and many small ones.
            const int pequeno = 4 + r.ate(10);
            pesoDeposito_.soma(i == 0 ? 250 : i == 1 ? 140 : i == 2 ? 80 : pequeno);
        }
        conta("DEPOSITOS", d.termina());

        std::int64_t conf = proximoId("CONFIGURACAO", "CONF_ID");
        CargaEmMassa cf(c_, QStringLiteral("CONFIGURACAO"),
                        {"CONF_ID", "DEPOT_ID", "CONF_APELIDO", "CONF_APELIDO_COMP", "CONF_FIRMA", "CONF_INTERCAMBIO",
                         "CONF_COPIA_INTER_IN", "CONF_COPIA_INTER_OUT"});
        for (std::size_t i = 0; i < depositos_.size(); ++i, ++conf)
            cf.inteiro(conf).inteiro(depositos_[i]).texto("DEPOT")
                .texto(i == 0 ? std::string("OPERADOR DE ESCALA") : cortado("DEPOT " + codigosDeposito_[i], 48))
                .texto("OPERADOR DE ESCALA LTDA").inteiro(0).inteiro(2).inteiro(2).fimDaLinha();
        conta("CONFIGURACAO", cf.termina());
    }

    // Container types.
    {
        std::int64_t id = proximoId("CNTR_TYPE", "TYPE_ID");
        CargaEmMassa t(c_, QStringLiteral("CNTR_TYPE"), {"TYPE_ID", "TYPE_CODE", "TYPE_NOME", "TYPE_DESC", "TYPE_TAM", "TYPE_TIPO", "TYPE_ATIVO"});
        for (const TipoFixo& k : kTipos) {
            t.inteiro(id).texto(k.codigo).texto(k.nome).texto(k.nome).inteiro(k.tamanho).texto(std::string(1, k.tipo)).texto("T").fimDaLinha();
            tipos_.push_back(id++);
        }
        conta("CNTR_TYPE", t.termina());
    }

    // Cargo types (cargo 1, which every gate-in writes, comes with the schema), terminals (25 too).
    {
        cargas_.push_back(1);
        std::int64_t id = proximoId("CARGAS", "CARG_ID");
        CargaEmMassa k(c_, QStringLiteral("CARGAS"), {"CARG_ID", "CARG_CODE", "CARG_NOME", "CARG_ATIVO"});
        for (const auto& carga : kCargas) {
            k.inteiro(id).texto(carga[0]).texto(carga[1]).texto("T").fimDaLinha();
            cargas_.push_back(id++);
        }
        conta("CARGAS", k.termina());

        id = proximoId("TERMINAIS", "TERM_ID");
        CargaEmMassa t(c_, QStringLiteral("TERMINAIS"), {"TERM_ID", "TERM_CODE", "TERM_NOME"});
        const int n = std::max(4, t_.depositos * 2);
        for (int i = 0; i < n; ++i, ++id) {
            Aleatorio r(s, fTerminal, std::uint64_t(i));
            const PortoFixo& p = kPortosBrasil[i % std::size(kPortosBrasil)];
            t.inteiro(id).texto(std::string(p.codigo).substr(2) + "T" + std::to_string(i / int(std::size(kPortosBrasil)) + 1))
                .texto(cortado(std::string("TERMINAL ") + r.um(kPalavrasEmpresa) + " " + p.nome, 39)).fimDaLinha();
            terminais_.push_back(id);
        }
        conta("TERMINAIS", t.termina());
    }

    // Ships: the IMO number (NAV_NICK) is unique.
    {
        std::int64_t id = proximoId("NAVIOS", "NAV_ID");
        CargaEmMassa n(c_, QStringLiteral("NAVIOS"), {"NAV_ID", "NAV_CODE", "NAV_NOME", "NAV_NICK", "NAV_LLOYD", "NAV_ATIVO"});
        for (int i = 0; i < t_.navios; ++i, ++id) {
            Aleatorio r(s, fNavio, std::uint64_t(i));
            n.inteiro(id).texto("N" + numeroComZeros(i + 1, 5))
                .texto(cortado(std::string(r.um(kPalavrasNavio)) + " " + r.um(kPalavrasNavio) + " " + std::to_string(1 + i % 97), 39))
                .texto(std::to_string(9000000 + (std::int64_t(i) * 7919 + 13) % 1000000)).texto(tresLetras(i % 17576) + std::to_string(i % 10))
                .textoOuNulo(r.chance(50) ? "F" : "");
            n.fimDaLinha();
            navios_.push_back(id);
        }
        conta("NAVIOS", n.termina());
    }

    // Importers and exporters, carriers, customs brokers, workshops, reefer services.
    {
        primeiroCliente_ = proximoId("CLIENTES", "CLIENTE_ID");
        CargaEmMassa k(c_, QStringLiteral("CLIENTES"),
                       {"CLIENTE_ID", "CLIENTE_CODE", "CLIENTE_NOME", "CLIENTE_CNPJ", "CLIENTE_ENDE", "CLIENTE_CIDADE", "CLIENTE_ESTADO",
                        "CLIENTE_CEP", "CLIENTE_TEL", "CLIENTE_ATIVO", "CLIENTE_EMAIL"});
        for (int i = 0; i < t_.clientes; ++i) {
            Aleatorio r(s, fCliente, std::uint64_t(i));
            const std::string codigo = "C" + numeroComZeros(i + 1, 7);
            const std::string nome = cortado(std::string(r.um(kPalavrasEmpresa)) + " " + r.um(kPalavrasEmpresa) + " " + r.um(kFormasEmpresa), 39);
            k.inteiro(primeiroCliente_ + i).texto(codigo).texto(nome).texto(cnpjDoNumero(10000000 + std::uint64_t(i)))
                .texto("RUA " + std::string(r.um(kSobrenomes)) + ", " + std::to_string(1 + r.ate(3000))).texto("SAO PAULO").texto("SP")
                .texto(numeroComZeros(r.ate(99999), 5) + "-" + numeroComZeros(r.ate(999), 3)).texto("(11) 3" + numeroComZeros(r.ate(10000000), 7))
                .textoOuNulo(r.chance(80) ? "F" : "").texto("contato" + std::to_string(i + 1) + "@cliente.com.br");
            k.fimDaLinha();
            codigosCliente_.push_back(codigo);
            if (i % 10000 == 0)
                avisa(etapa, i, t_.clientes);
        }
        conta("CLIENTES", k.termina());

        primeiraTransportadora_ = proximoId("TRANSPORT", "TRANSP_ID");
        CargaEmMassa t(c_, QStringLiteral("TRANSPORT"),
                       {"TRANSP_ID", "TRANSP_CODE", "TRANSP_NOME", "TRANSP_END", "TRANSP_CID", "TRANSP_TEL", "TRANSP_CNPJ", "TRANSP_PARC",
                        "TRANSP_ATIVO", "TRANSP_ESTADO"});
        for (int i = 0; i < t_.transportadoras; ++i) {
            Aleatorio r(s, fTransportadora, std::uint64_t(i));
            t.inteiro(primeiraTransportadora_ + i).texto("T" + numeroComZeros(i + 1, 6))
                .texto(cortado(std::string("TRANSPORTES ") + r.um(kPalavrasEmpresa) + " " + r.um(kSobrenomes) + " LTDA", 39))
                .texto("AV PORTUARIA " + std::to_string(1 + r.ate(5000))).texto("SANTOS").texto("(13) 3" + numeroComZeros(r.ate(10000000), 6))
                .texto(cnpjDoNumero(20000000 + std::uint64_t(i))).texto(r.chance(200) ? "S" : "N").textoOuNulo(r.chance(40) ? "F" : "").texto("SP");
            t.fimDaLinha();
        }
        conta("TRANSPORT", t.termina());

        std::int64_t id = proximoId("DESPACH", "DESP_ID");
        CargaEmMassa d(c_, QStringLiteral("DESPACH"), {"DESP_ID", "DESP_CODE", "DESP_NOME", "DESP_CIDADE", "DESP_ESTADO", "DESP_CNPJ"});
        for (int i = 0; i < t_.despachantes; ++i, ++id) {
            Aleatorio r(s, fDespachante, std::uint64_t(i));
            d.inteiro(id).texto("D" + numeroComZeros(i + 1, 6)).texto(cortado("DESPACHOS " + nomePessoa(r), 39)).texto("SANTOS").texto("SP")
                .texto(cnpjDoNumero(30000000 + std::uint64_t(i)))
                .fimDaLinha();
        }
        conta("DESPACH", d.termina());

        id = proximoId("OFICINAS", "OFIC_ID");
        primeiraOficina_ = id;
        oficinas_ = std::max(2, t_.depositos + 10);
        CargaEmMassa o(c_, QStringLiteral("OFICINAS"), {"OFIC_ID", "OFIC_CODE", "OFIC_NOME", "OFIC_CNPJ"});
        for (int i = 0; i < std::max(2, t_.depositos + 10); ++i, ++id) {
            Aleatorio r(s, fOficina, std::uint64_t(i));
            o.inteiro(id).texto("O" + numeroComZeros(i + 1, 3)).texto(cortado(std::string("OFICINA ") + r.um(kPalavrasEmpresa), 39))
                .texto(cnpjDoNumero(40000000 + std::uint64_t(i))).fimDaLinha();
        }
        conta("OFICINAS", o.termina());

        id = proximoId("REEFER_SERVICE", "REF_ID");
        CargaEmMassa rs(c_, QStringLiteral("REEFER_SERVICE"), {"REF_ID", "REF_CODE", "REF_NOME", "REF_CNPJ"});
        for (int i = 0; i < 8; ++i, ++id)
            rs.inteiro(id).texto("RS" + numeroComZeros(i + 1, 2)).texto(std::string("REEFER SERVICE ") + kPalavrasEmpresa[i])
                .texto(cnpjDoNumero(50000000 + std::uint64_t(i))).fimDaLinha();
        conta("REEFER_SERVICE", rs.termina());

        id = proximoId("GRADE", "GRA_ID");
        CargaEmMassa g(c_, QStringLiteral("GRADE"), {"GRA_ID", "GRA_CODE", "GRA_NOME"});
        const char* const grades[][2] = {{"A", "PREMIUM"}, {"B", "CARGA GERAL"}, {"C", "CARGA PESADA"}, {"FG", "FOOD GRADE"}, {"SC", "SUCATA"}};
        for (const auto& gr : grades)
            g.inteiro(id++).texto(gr[0]).texto(gr[1]).fimDaLinha();
        conta("GRADE", g.termina());

        id = proximoId("VISUAL_CHECK", "ID");
        CargaEmMassa v(c_, QStringLiteral("VISUAL_CHECK"), {"ID", "TITULO", "DESCRICAO", "STATUS", "DATA_CADASTRO"});
        const char* const itens[] = {"PORTAS", "PISO", "TETO", "LATERAIS", "CANTONEIRAS", "LACRE", "PLACA CSC", "LIMPEZA",
                                     "ODOR", "VEDACAO", "MAQUINARIO", "CABO DE ENERGIA"};
        for (const char* item : itens)
            v.inteiro(id++).texto(item).texto(std::string("Conferir ") + item).inteiro(0).instante(inicio_).fimDaLinha();
        conta("VISUAL_CHECK", v.termina());
    }
    avisa(etapa, 1, 1);
}

void Gerador::armadores()
{
    const QString etapa = QStringLiteral("Armadores e tarifas");
    const std::uint64_t s = o_.semente;
    std::int64_t id = proximoId("ARMADOR", "ARM_ID");
    std::set<std::string> prefixos;
    CargaEmMassa a(c_, QStringLiteral("ARMADOR"),
                   {"ARM_ID", "ARM_CODE", "ARM_NOME", "ARM_TYPE", "ARM_ATIVO", "ARM_INTERNET", "ARM_EMAIL", "ARM_CNPJ", "ARM_MOEDA_ARM",
                    "ARM_HH", "ARM_HH_REEF", "ARM_HANDLING", "ARM_ONHIRE_DIAS", "ARM_OFFHIRE_DIAS", "ARM_DT_ATUA_TABELA", "ARM_SEQ_EST"});
    for (int i = 0; i < t_.armadores; ++i, ++id) {
        Aleatorio r(s, fArmador, std::uint64_t(i));
        Linha l;
        l.id = id;
        // One in five a lessor; the first one always a shipping line.
        l.lessor = i > 0 && i % 5 == 4;
        // The owner code doubles as the line code; HLC is left out (its units use a check-digit table).
        std::int64_t k = (std::int64_t(i) * 4079 + 1000) % 17576;
        std::string prefixo = tresLetras(k);
        while (prefixo == "HLC" || prefixos.count(prefixo))
            prefixo = tresLetras(k = (k + 1) % 17576);
        prefixos.insert(prefixo);
        l.codigo = prefixo;
        l.nome = cortado(std::string(r.um(kPalavrasLinha)) + " " + r.um(kPalavrasLinha) + " " + (l.lessor ? r.um(kFormasLessor) : r.um(kFormasLinha)), 39);
        l.base20 = 9000 + r.ate(26000);
        a.inteiro(id).texto(l.codigo).texto(l.nome).texto(l.lessor ? "L" : "A").texto("T").textoOuNulo(r.chance(500) ? "T" : "")
            .texto("operacao@" + std::string(1, char('a' + i % 26)) + numeroComZeros(i, 3) + ".com").texto(cnpjDoNumero(60000000 + std::uint64_t(i)))
            .texto(r.chance(700) ? "USD" : "BRL").centavos(2000 + r.ate(4000)).centavos(3000 + r.ate(5000)).centavos(l.base20)
            .inteiro(l.lessor ? 5 + r.ate(10) : 0).inteiro(l.lessor ? 5 + r.ate(10) : 0).dia((o_.fim - r.ate(400) * kDia) / kDia).inteiro(0);
        a.fimDaLinha();
        if (!l.lessor)
            indicesLinha_.push_back(int(linhas_.size()));
        linhas_.push_back(std::move(l));
    }
    conta("ARMADOR", a.termina());

    // A big line owns units under several prefixes (fleets bought, merged or leased in over the years):
    // the biggest four, the next two three each, the next four two each, the others their code alone.
    // Every prefix belongs to one line only. Its seals carry letters of its own (its code, in one line
    // in three with a letter more) and a number of six to ten digits, as the lines print them.
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        Linha& l = linhas_[i];
        Aleatorio r(s, fPrefixo, std::uint64_t(i));
        l.prefixos.push_back(l.codigo);
        const int quantos = i == 0 ? 4 : i < 3 ? 3 : i < 7 ? 2 : 1;
        for (int j = 1; j < quantos; ++j) {
            std::int64_t k = r.ate(17576);
            std::string prefixo = tresLetras(k);
            while (prefixo == "HLC" || prefixos.count(prefixo))
                prefixo = tresLetras(k = (k + 1) % 17576);
            prefixos.insert(prefixo);
            l.prefixos.push_back(prefixo);
        }
        Aleatorio rl(s, fLacreDaLinha, std::uint64_t(i));
        l.letrasLacre = l.codigo;
        if (rl.chance(333))
            l.letrasLacre += char('A' + rl.ate(26));
        l.larguraLacre = int(rl.entre(6, 10));
        // The first number: anywhere in the lower tenth of what the width holds.
        std::int64_t teto = 1;
        for (int d = 1; d < l.larguraLacre; ++d)
            teto *= 10;
        l.proximoLacre = 1 + rl.ate(std::min<std::int64_t>(teto, 100000000));
    }

    // Handling bands: every weekday and size, three bands covering the whole day.
    {
        std::int64_t hid = proximoId("HANDLING_IN_OUT", "HAND_ID");
        CargaEmMassa h(c_, QStringLiteral("HANDLING_IN_OUT"),
                       {"HAND_ID", "ARM_ID", "HAND_DIA_SEMANA", "HAND_TAMANHO", "HAND_HR_INICIAL", "HAND_HR_FINAL", "HAND_VALOR"});
        const char* const inicios[] = {"00:00:00", "08:00:00", "18:00:00"};
        const char* const fins[] = {"07:59:59", "17:59:59", "23:59:59"};
        const Instante horas[] = {4 * kHora, 12 * kHora, 20 * kHora};
        for (std::size_t li = 0; li < linhas_.size(); ++li) {
            for (int dia = 1; dia <= 7; ++dia) {
                // A moment of that weekday (2000-01-02 was a Sunday).
                const Instante domingo = kDia + Instante(dia - 1) * kDia;
                for (const int tamanho : {20, 40})
                    for (int f = 0; f < 3; ++f)
                        h.inteiro(hid++).inteiro(linhas_[li].id).inteiro(dia).inteiro(tamanho).texto(inicios[f]).texto(fins[f])
                            .centavos(valorHandling(int(li), tamanho, domingo + horas[f])).fimDaLinha();
            }
        }
        conta("HANDLING_IN_OUT", h.termina());
    }

    // Repair services and each line's tariff: items with their equipment kinds and price steps.
    {
        std::int64_t sid = proximoId("SERVICOS", "SERV_ID");
        const std::int64_t primeiroServico = sid;
        const int servicos = 150;
        CargaEmMassa sv(c_, QStringLiteral("SERVICOS"),
                        {"SERV_ID", "SERV_CODE", "SERV_NOME", "SERV_NOME_PORT", "REPAIR_ID", "REPCOM_ID", "MATER_ID", "MEASU_ID",
                         "SERV_TP_EQUIP", "SERV_TP_CALC", "SERV_ATIVO"});
        const char* const acoes[] = {"REPAIR", "REPLACE", "STRAIGHTEN", "WELD", "PATCH", "CLEAN", "PAINT", "SEAL"};
        const char* const partes[] = {"DOOR", "FLOOR", "ROOF", "SIDE PANEL", "CORNER POST", "GASKET", "CROSS MEMBER", "FRONT WALL",
                                      "LOCKING BAR", "COMPRESSOR", "EVAPORATOR", "CONTROLLER"};
        for (int i = 0; i < servicos; ++i) {
            const std::string nome = std::string(acoes[i % std::size(acoes)]) + " " + partes[(i / std::size(acoes)) % std::size(partes)];
            sv.inteiro(sid++).texto("S" + numeroComZeros(i + 1, 4)).texto(nome).texto(nome).inteiro(1).inteiro(1).inteiro(13).inteiro(1)
                .texto(i % 12 >= 9 ? "REF" : "CON").texto(i % 3 == 0 ? "M" : "Q").texto("S").fimDaLinha();
        }
        conta("SERVICOS", sv.termina());

        std::int64_t rid = proximoId("REPARO_ARMADOR", "REPARM_ID");
        std::int64_t cid = proximoId("REPARO_CALC", "REPCALC_ID");
        CargaEmMassa it(c_, QStringLiteral("REPARO_ARMADOR"),
                        {"REPARM_ID", "ARM_ID", "SERV_ID", "REPARM_CODE", "REPARM_DESCRICAO", "REPARM_TP_CALC", "REPARM_QTD", "MEASU_ID",
                         "REPARM_DT_ATUA_TABELA", "SERV_ATIVO"});
        std::vector<std::array<std::int64_t, 4>> itens;   // item, line, kind (0 dry, 1 reefer), steps
        for (std::size_t li = 0; li < linhas_.size(); ++li) {
            Aleatorio r(s, fTarifa, li);
            const int n = 30 + int(r.ate(30));
            const int inicioServ = int(r.ate(servicos));
            for (int k = 0; k < n; ++k) {
                const int serv = (inicioServ + k * 7) % servicos;
                it.inteiro(rid).inteiro(linhas_[li].id).inteiro(primeiroServico + serv).texto("R" + numeroComZeros(serv + 1, 4))
                    .texto(std::string(acoes[serv % std::size(acoes)]) + " " + partes[(serv / std::size(acoes)) % std::size(partes)])
                    .texto(serv % 3 == 0 ? "M" : "Q").centavos(100 + r.ate(400)).inteiro(1).dia((o_.fim - r.ate(700) * kDia) / kDia).texto("S");
                it.fimDaLinha();
                itens.push_back({rid, linhas_[li].id, serv % 12 >= 9 ? 1 : 0, 1 + r.ate(3)});
                ++rid;
            }
            if (li % 50 == 0)
                avisa(etapa, std::int64_t(li), std::int64_t(linhas_.size()));
        }
        conta("REPARO_ARMADOR", it.termina());

        CargaEmMassa eq(c_, QStringLiteral("REPARO_TP_EQUIP"), {"REPARM_ID", "REPARM_TP_EQUIP"});
        CargaEmMassa pc(c_, QStringLiteral("REPARO_CALC"),
                        {"REPCALC_ID", "REPARM_ID", "ARM_ID", "REPCALC_ORDEM", "REPCALC_QTD", "REPCALC_HOURS", "REPCALC_VALOR"});
        for (const auto& [item, arm, tipo, passos] : itens) {
            eq.inteiro(item).texto(tipo ? "REF" : "CON").fimDaLinha();
            if (!tipo)
                eq.inteiro(item).texto("TNK").fimDaLinha();
            Aleatorio r(s, fTarifa, std::uint64_t(item) + 1000000);
            for (int p = 1; p <= passos; ++p)
                pc.inteiro(cid++).inteiro(item).inteiro(arm).inteiro(p).centavos(p * 100).centavos(25 * p + r.ate(50)).centavos(3000 * p + r.ate(9000))
                    .fimDaLinha();
        }
        conta("REPARO_TP_EQUIP", eq.termina());
        conta("REPARO_CALC", pc.termina());
    }
    avisa(etapa, 1, 1);
}

void Gerador::usuarios()
{
    const QString etapa = QStringLiteral("Usuarios e perfis");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    // Profiles of this system with their rights on every menu item.
    std::vector<std::int64_t> perfis;
    Pesos pesoPerfil;
    {
        std::int64_t id = proximoId("ACESSOS", "ACES_ID");
        CargaEmMassa a(c_, QStringLiteral("ACESSOS"), {"ACES_ID", "SIST_ID", "ACES_DESCRICAO"});
        for (const Perfil& p : kPerfis) {
            a.inteiro(id).inteiro(kSistema).texto(p.nome).fimDaLinha();
            perfis.push_back(id++);
            pesoPerfil.soma(p.parte);
        }
        conta("ACESSOS", a.termina());
        CargaEmMassa d(c_, QStringLiteral("ITENS_ACESSO"),
                       {"ACES_ID", "ITAC_DESCRICAO", "ITAC_VISIVEL", "ITAC_HABILITADO", "ITAC_INCLUSAO", "ITAC_ALTERACAO", "ITAC_EXCLUSAO",
                        "ITAC_TITULO", "ITAC_ORDEM"});
        std::set<QString> vistos;
        for (std::size_t p = 0; p < perfis.size(); ++p) {
            vistos.clear();
            for (const ItemMenu& item : itensMenu()) {
                if (item.tipo == TipoItemMenu::Separador || !vistos.insert(item.nome).second)
                    continue;
                Aleatorio r(s, fUsuario, 1000000 + p * 10000 + vistos.size());
                const bool tudo = p == 0;
                const bool visivel = tudo || item.tipo == TipoItemMenu::Menu || r.chance(600);
                const bool habilitado = visivel && (tudo || r.chance(850));
                const auto flag = [](bool b) { return b ? "1" : "0"; };
                d.inteiro(perfis[p]).texto(item.nome.toStdString()).texto(flag(visivel)).texto(flag(habilitado))
                    .texto(flag(habilitado && (tudo || r.chance(700)))).texto(flag(habilitado && (tudo || r.chance(600))))
                    .texto(flag(habilitado && (tudo || r.chance(300)))).texto(tituloSemAtalho(item.titulo).toStdString())
                    .inteiro(item.helpContextId).fimDaLinha();
            }
        }
        conta("ITENS_ACESSO", d.termina());
    }

    // Users: one stored password form for all (computing an Argon2id hash per user would take minutes).
    const std::string senha = GeraSenhaArmazenada(o_.senha).toStdString();
    loginsPorDeposito_.assign(depositos_.size(), {});
    std::int64_t id = proximoId("USUARIOS", "USUA_ID");
    std::int64_t usac = proximoId("USUA_ACES", "USAC_ID");
    std::set<std::string> logins;
    CargaEmMassa u(c_, QStringLiteral("USUARIOS"),
                   {"USUA_ID", "USUA_LOGIN", "USUA_NOME", "USUA_SENHA", "USUA_MASTER", "USUA_ATIVO", "ACES_ID", "DEPOT_ID"});
    CargaEmMassa ua(c_, QStringLiteral("USUA_ACES"), {"USAC_ID", "ACES_ID", "USUA_ID"});
    const int total = std::max(2, t_.usuarios);
    for (int i = 0; i < total; ++i, ++id, ++usac) {
        Aleatorio r(s, fUsuario, std::uint64_t(i));
        const int deposito = i < 2 ? 0 : int(r.ate(std::int64_t(depositos_.size())));
        int perfil = pesoPerfil.escolhe(r);
        bool master = r.chance(15);
        int ativo = r.chance(80) ? 1 : r.chance(20) ? 2 : 0;   // 0 active (null), 1 deactivated, 2 deleted
        std::string nome = nomePessoa(r);
        std::string login;
        if (i == 0) {
            login = "MASTER", master = true, perfil = 0, ativo = 0;
            nome = "ADMINISTRADOR DO SISTEMA";
        } else if (i == 1) {
            login = "PORTARIA", master = false, perfil = 2, ativo = 0;
            nome = "PORTARIA DO DEPOT " + codigosDeposito_.front();
        } else {
            const std::size_t espaco = nome.rfind(' ');
            login = cortado(nome.substr(0, 1) + nome.substr(espaco + 1), 14);
            for (int n = 2; logins.count(login); ++n)
                login = cortado(nome.substr(0, 1) + nome.substr(espaco + 1), 14) + std::to_string(n);
        }
        logins.insert(login);
        u.inteiro(id).texto(login).texto(cortado(nome, 40)).texto(senha).inteiro(master ? 1 : 0);
        if (ativo == 0)
            u.nulo();
        else
            u.inteiro(ativo);
        u.inteiro(master ? 1 : perfis[std::size_t(perfil)]).inteiro(depositos_[std::size_t(deposito)]).fimDaLinha();
        ua.inteiro(usac).inteiro(perfis[std::size_t(perfil)]).inteiro(id).fimDaLinha();
        if (ativo == 0)
            loginsPorDeposito_[std::size_t(deposito)].push_back(login);
    }
    conta("USUARIOS", u.termina());
    conta("USUA_ACES", ua.termina());
    for (std::size_t d = 0; d < loginsPorDeposito_.size(); ++d)
        if (loginsPorDeposito_[d].empty())
            loginsPorDeposito_[d].push_back("MASTER");
    resumo_.loginMaster = QStringLiteral("MASTER");
    resumo_.loginComum = QStringLiteral("PORTARIA");
    avisa(etapa, 1, 1);
}

void Gerador::motoristas()
{
    const QString etapa = QStringLiteral("Motoristas");
    const std::uint64_t s = o_.semente;
    // Ids are read before the loads open: nothing else runs on the connection while a COPY does.
    primeiroMotorista_ = proximoId("MOTORISTAS", "MOTO_ID");
    std::int64_t oid = proximoId("MOTOR_OCOR", "OCMOT_ID");
    // The carrier's code goes with the driver, as the database would copy it, so that no row is
    // written twice.
    CargaEmMassa m(c_, QStringLiteral("MOTORISTAS"),
                   {"MOTO_ID", "MOTO_CPF", "MOTO_RG", "MOTO_NOME", "TRANSP_ID", "MOTO_ATIVO", "MOTO_TRANSP_CODE"});
    CargaEmMassa oc(c_, QStringLiteral("MOTOR_OCOR"), {"OCMOT_ID", "MOTO_ID", "OCMOT_DATA", "OCMOT_STATUS", "OCMOT_TEXTO"});
    const char* const motivos[] = {"Excesso de velocidade no patio", "Documentacao irregular", "Comportamento inadequado na portaria",
                                   "Avaria causada em container", "Nao respeitou a sinalizacao", "Liberado pela supervisao"};
    nomesMotorista_.reserve(std::size_t(t_.motoristas));
    for (int i = 0; i < t_.motoristas; ++i) {
        Aleatorio r(s, fMotorista, std::uint64_t(i));
        const std::string cpf = cpfDoNumero(std::uint64_t(i));
        const std::string nome = cortado(nomePessoa(r), 60);
        std::int32_t transp = r.chance(900) ? std::int32_t(r.ate(t_.transportadoras)) : -1;
        // The shuttle trucks belong to five hauliers.
        if (i < kCaminhoesDaFrota)
            transp = std::int32_t(i % std::min(5, t_.transportadoras));
        m.inteiro(primeiroMotorista_ + i).texto(cpf).texto(cpf).texto(nome).idOuNulo(transp >= 0 ? primeiraTransportadora_ + transp : 0)
            .textoOuNulo(r.chance(30) ? "F" : "").textoOuNulo(transp >= 0 ? "T" + numeroComZeros(transp + 1, 6) : std::string())
            .fimDaLinha();
        nomesMotorista_.push_back(nome);
        transportadoraDoMotorista_.push_back(transp);
        cpfs_.push_back(cpf);
        // One driver in twelve has occurrences: blocks and releases in turn, the last one a block for
        // a few of them.
        if (r.chance(80)) {
            const int n = 1 + int(r.ate(4));
            Instante quando = inicio_ + r.ate((o_.fim - inicio_) / 2);
            for (int k = 0; k < n; ++k) {
                const bool bloqueio = k % 2 == 0;
                oc.inteiro(oid++).inteiro(primeiroMotorista_ + i).instante(quando).texto(bloqueio ? "B" : "L")
                    .texto(bloqueio ? r.um(motivos) : "Liberado pela supervisao").fimDaLinha();
                quando += 1 + r.ate((o_.fim - quando) / 2);
            }
        }
        if (i % 10000 == 0)
            avisa(etapa, i, t_.motoristas);
    }
    conta("MOTORISTAS", m.termina());
    conta("MOTOR_OCOR", oc.termina());
    avisa(etapa, t_.motoristas, t_.motoristas);
}

void Gerador::containers()
{
    const QString etapa = QStringLiteral("Containers");
    const std::uint64_t s = o_.semente;
    // Fleets follow a long tail as steep as a real operator's: the biggest line owns well over a third
    // of the units (about 39 %), the next ones a few per cent each, most lines a handful; a big line's
    // units under its several prefixes.
    Pesos pesoLinha;
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        pesoLinha.soma(1000000000 / (std::int64_t(i + 2) * std::int64_t(i + 2)));
    Pesos pesoTipo;
    for (const TipoFixo& k : kTipos)
        pesoTipo.soma(k.peso);
    std::vector<std::int64_t> serie(linhas_.size() * 4, 0);
    primeiroContainer_ = proximoId("CONTAINER", "CNTR_ID");
    CargaEmMassa k(c_, QStringLiteral("CONTAINER"),
                   {"CNTR_ID", "CNTR_NUMERO", "CNTR_TARA", "CNTR_PAYLOAD", "CNTR_TAM", "TYPE_ID", "CNTR_MFR_DATE", "CNTR_TYPE", "MATER_ID",
                    "CNTR_CSC", "ARM_ID"});
    frota_.resize(std::size_t(t_.containers));
    for (int i = 0; i < t_.containers; ++i) {
        Aleatorio r(s, fContainer, std::uint64_t(i));
        Container& u = frota_[std::size_t(i)];
        u.armador = pesoLinha.escolhe(r);
        u.tipo = std::int16_t(pesoTipo.escolhe(r));
        const TipoFixo& tipo = kTipos[u.tipo];
        // Most of a line's units carry its code; the rest its other prefixes, evenly.
        const Linha& dono = linhas_[std::size_t(u.armador)];
        std::size_t p = 0;
        if (dono.prefixos.size() > 1) {
            Aleatorio rp(s, fPrefixo, std::uint64_t(i) + 1000000);
            const std::int64_t x = rp.ate(100);
            p = x < 65 ? 0 : 1 + std::size_t((x - 65) * std::int64_t(dono.prefixos.size() - 1) / 35);
        }
        // A different serial for every unit of the prefix (a bijection of 0..999,999).
        const std::int64_t n = (serie[std::size_t(u.armador) * 4 + p]++ * 7919 + 104729) % 1000000;
        char dez[11];
        std::snprintf(dez, sizeof dez, "%sU%06lld", dono.prefixos[p].c_str(), static_cast<long long>(n));
        std::snprintf(u.numero, sizeof u.numero, "%s%d", dez, digitoIso(dez));
        const bool reefer = tipo.tipo == 'R';
        const int ano = 2000 + int(r.ate(26));
        k.inteiro(primeiroContainer_ + i).texto(u.numero).inteiro(tipo.tamanho == 20 ? 2200 + r.ate(150) : 3700 + r.ate(600))
            .inteiro(tipo.tamanho == 20 ? 28000 + r.ate(2000) : 26000 + r.ate(4000)).texto(std::to_string(tipo.tamanho))
            .inteiro(tipos_[std::size_t(u.tipo)]).texto(numeroComZeros(ano, 4) + "-" + numeroComZeros(1 + r.ate(12), 2) + "-01")
            .texto(reefer ? "REF" : "CON").inteiro(reefer ? 2 : 13).texto("BR-" + numeroComZeros(r.ate(1000000), 6) + "/" + std::to_string(ano))
            .inteiro(linhas_[std::size_t(u.armador)].id).fimDaLinha();
        if (i % 20000 == 0)
            avisa(etapa, i, t_.containers);
    }
    conta("CONTAINER", k.termina());
    avisa(etapa, t_.containers, t_.containers);
}

// ---------------------------------------------------------------------------------------------------
// Visits, bookings, reservations, receipts' numbers
// ---------------------------------------------------------------------------------------------------

void Gerador::visitas()
{
    const QString etapa = QStringLiteral("Visitas (calculo)");
    const std::uint64_t s = o_.semente;
    const std::int64_t n = t_.containers;
    // How many visits each unit had: shares drawn per unit, then scaled so that they add up exactly.
    std::vector<std::int64_t> pesos(static_cast<std::size_t>(n));
    std::int64_t soma = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        Aleatorio r(s, fContainer, std::uint64_t(i) + 10000000);
        // Most units come back a few times; one in ten is a regular of the depot, with several times
        // as many visits, so one unit's history is long where real ones are.
        const std::int64_t base = 1 + r.ate(4);
        soma += pesos[std::size_t(i)] = r.ate(10) == 0 ? base * (4 + r.ate(12)) : base;
    }
    std::vector<std::int32_t> quantas(static_cast<std::size_t>(n));
    std::int64_t dadas = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        quantas[std::size_t(i)] = std::int32_t(std::max<std::int64_t>(1, std::int64_t(t_.visitas) * pesos[std::size_t(i)] / soma));
        dadas += quantas[std::size_t(i)];
    }
    for (std::int64_t i = 0; dadas < t_.visitas; i = (i + 7919) % n, ++dadas)
        ++quantas[std::size_t(i)];
    for (std::int64_t i = 0; dadas > t_.visitas; i = (i + 7919) % n)
        if (quantas[std::size_t(i)] > 1)
            --quantas[std::size_t(i)], --dadas;

    // Which units are in a depot at the end: a shuffle of the fleet, its first ones.
    std::vector<std::int32_t> ordem(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        ordem[std::size_t(i)] = std::int32_t(i);
    {
        Aleatorio r(s, fVisita, 0);
        for (std::int64_t i = n - 1; i > 0; --i)
            std::swap(ordem[std::size_t(i)], ordem[std::size_t(r.ate(i + 1))]);
    }
    std::vector<char> dentro(std::size_t(n), 0);
    for (std::int64_t i = 0; i < std::min<std::int64_t>(t_.abertas, n); ++i)
        dentro[std::size_t(ordem[std::size_t(i)])] = 1;

    Pesos pesoEntrada, pesoSaida;
    for (const Atividade& a : kEntradas)
        pesoEntrada.soma(a.peso);
    for (const Atividade& a : kSaidas)
        pesoSaida.soma(a.peso);

    // The depots a line works with: every one for the largest fleets, one or two for the smallest (so
    // that a small line's gate-outs at its depot make bookings of several units, as they do).
    const int nDepositos = int(depositos_.size());
    std::vector<std::vector<std::int16_t>> depositosDaLinha(linhas_.size());
    for (std::size_t li = 0; li < linhas_.size(); ++li) {
        const int quantos = std::min<int>(nDepositos, 1 + (nDepositos - 1) * 2 / int(li + 2));
        for (int k = 0; k < quantos; ++k)
            depositosDaLinha[li].push_back(std::int16_t((int(li) * 7 + k) % nDepositos));
    }

    // A shuttle truck of the hauliers: the one of rank k weighs 1/(k+4).
    Pesos pesoFrota;
    const int frota = std::min(kCaminhoesDaFrota, t_.motoristas);
    for (int k = 0; k < frota; ++k)
        pesoFrota.soma(1000000 / (k + 4));
    const auto caminhaoDaFrota = [&](Aleatorio& r) { return std::int32_t(pesoFrota.escolhe(r)); };

    visitas_.reserve(std::size_t(t_.visitas));
    const Instante periodo = o_.fim - inicio_;
    for (std::int64_t i = 0; i < n; ++i) {
        const int k = quantas[std::size_t(i)];
        const auto& depositos = depositosDaLinha[std::size_t(frota_[std::size_t(i)].armador)];
        // The unit's visits one after the other, each in a stretch of its own of the ten years (the
        // stretches of each unit shifted by a phase of its own, so that the gate-ins spread evenly over
        // time): the gate-in in the first half of the stretch, the gate-out within it; an open last
        // visit began lately.
        const Instante fase = Aleatorio(s, fVisita, std::uint64_t(i) * 4096 + 4095).ate(periodo / k);
        const Instante trecho = (periodo - fase) / k;
        for (int j = 0; j < k; ++j) {
            Aleatorio r(s, fVisita, std::uint64_t(i) * 4096 + std::uint64_t(j) + 1);
            Visita v;
            v.container = std::int32_t(i);
            v.deposito = depositos[std::size_t(r.ate(std::int64_t(depositos.size())))];
            v.entradaIdx = std::int8_t(pesoEntrada.escolhe(r));
            const Instante comeco = inicio_ + fase + Instante(j) * trecho;
            const bool aberta = dentro[std::size_t(i)] && j == k - 1;
            // Dwell times have a long tail: most units stay days or weeks, about one visit in seven one
            // to seven months and one in thirty-three four to eighteen months (damaged units waiting for
            // their repair, lessors' units off-hired into storage); one unit in ten in the depot has been
            // there two to eighteen months. A unit's stretch bounds its stays, so the busiest units stay
            // short.
            Aleatorio rp(s, fPermanencia, std::uint64_t(i) * 4096 + std::uint64_t(j) + 1);
            const std::int64_t cauda = rp.ate(1000);
            if (aberta) {
                const Instante recente = kDia + r.cauda(25) * kDia + r.ate(kDia);
                const Instante atras = std::min<Instante>(trecho - kDia, cauda < 100 ? (60 + rp.ate(480)) * kDia + rp.ate(kDia) : recente);
                v.entrada = horaDeTrabalho(r, o_.fim - std::max<Instante>(atras, kHora));
                v.entrada = std::min(std::max(v.entrada, comeco), o_.fim - 60);
                v.status = std::int8_t(r.ate(std::int64_t(std::size(kStatusAbertos))));
            } else {
                v.entrada = horaDeTrabalho(r, comeco + r.ate(std::max<Instante>(trecho / 2, kDia)));
                Instante dias = r.cauda(12);
                if (cauda < 30)
                    dias = 120 + rp.ate(420);
                else if (cauda < 150)
                    dias = 30 + rp.cauda(50);
                const Instante permanencia = std::min<Instante>(kHora * 2 + dias * kDia + r.ate(kDia), trecho / 2 - 2 * kDia);
                v.saida = std::min(v.entrada + permanencia, o_.fim - kHora);
                if (v.saida <= v.entrada)
                    v.saida = v.entrada + kHora;
                v.saidaIdx = std::int8_t(pesoSaida.escolhe(r));
                v.motoristaSaida = std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
            }
            v.motoristaEntrada = std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
            {
                Aleatorio rf(s, fFrota, std::uint64_t(i) * 4096 + std::uint64_t(j) + 1);
                if (rf.chance(kFrotaPorMil))
                    v.motoristaEntrada = caminhaoDaFrota(rf);
                if (!aberta && rf.chance(kFrotaPorMil))
                    v.motoristaSaida = caminhaoDaFrota(rf);
            }
            if (kEntradas[v.entradaIdx].id == 3)
                v.cliente = std::int32_t(r.ate(t_.clientes));
            if (kEntradas[v.entradaIdx].id == 1)
                v.navio = std::int32_t(r.ate(std::int64_t(navios_.size())));
            visitas_.push_back(v);
        }
        if (i % 20000 == 0)
            avisa(etapa, i, n);
    }
    // Visit ids in the order of the gate-ins, as a real operator's grow.
    std::sort(visitas_.begin(), visitas_.end(), [](const Visita& a, const Visita& b) {
        return a.entrada != b.entrada ? a.entrada < b.entrada : a.container < b.container;
    });
    avisa(etapa, n, n);
}

void Gerador::bookings()
{
    const QString etapa = QStringLiteral("Bookings (calculo)");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    // The gate-outs that go out on a booking, by line, depot, kind and time: runs of them make one
    // booking each, cut at a drawn size (about ten units) or after 45 days without a gate-out (the
    // small lines of a depot).
    std::vector<std::int32_t> saidas;
    for (std::size_t i = 0; i < visitas_.size(); ++i)
        if (visitas_[i].saida && kSaidas[visitas_[i].saidaIdx].tipoBooking >= 0)
            saidas.push_back(std::int32_t(i));
    std::sort(saidas.begin(), saidas.end(), [&](std::int32_t a, std::int32_t b) {
        const Visita& x = visitas_[std::size_t(a)];
        const Visita& y = visitas_[std::size_t(b)];
        const int lx = frota_[std::size_t(x.container)].armador, ly = frota_[std::size_t(y.container)].armador;
        if (lx != ly)
            return lx < ly;
        if (x.deposito != y.deposito)
            return x.deposito < y.deposito;
        const int kx = kSaidas[x.saidaIdx].tipoBooking, ky = kSaidas[y.saidaIdx].tipoBooking;
        if (kx != ky)
            return kx < ky;
        return x.saida != y.saida ? x.saida < y.saida : a < b;
    });
    std::vector<Booking> bookings;
    int alvo = 0;
    for (std::size_t i = 0; i < saidas.size(); ++i) {
        Visita& v = visitas_[std::size_t(saidas[i])];
        const int linha = frota_[std::size_t(v.container)].armador;
        const int tipo = kSaidas[v.saidaIdx].tipoBooking;
        bool novo = bookings.empty();
        if (!novo) {
            const Booking& b = bookings.back();
            int feitos = 0;
            for (const std::int32_t q : b.saidos)
                feitos += q;
            novo = b.armador != linha || b.deposito != v.deposito || b.tipoBooking != tipo || feitos >= alvo || v.saida - b.ultimo > 45 * kDia;
        }
        if (novo) {
            Aleatorio r(s, fBooking, i);
            Booking b;
            b.armador = linha;
            b.deposito = v.deposito;
            b.tipoBooking = tipo;
            b.primeiro = b.ultimo = v.saida;
            b.cliente = std::int32_t(r.ate(t_.clientes));
            b.navio = std::int32_t(r.ate(std::int64_t(navios_.size())));
            b.portoDestino = std::int32_t(int(std::size(kPortosBrasil)) + r.ate(std::max<std::int64_t>(1, std::int64_t(portos_.size()) - std::int64_t(std::size(kPortosBrasil)))));
            b.portoDestino = std::min<std::int32_t>(b.portoDestino, std::int32_t(portos_.size()) - 1);
            b.portoDescarga = b.portoDestino;
            b.viagem = numeroComZeros(1 + r.ate(999), 3) + (r.chance(500) ? "N" : "S");
            bookings.push_back(std::move(b));
            alvo = 1 + int(r.cauda(9));
        }
        Booking& b = bookings.back();
        b.ultimo = v.saida;
        ++b.saidos[std::size_t(frota_[std::size_t(v.container)].tipo)];
        v.booking = std::int32_t(bookings.size() - 1);
    }

    // Bookings in the order they were made (their first gate-out), with the ids that order gives.
    std::vector<std::int32_t> ordem(bookings.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = std::int32_t(i);
    std::sort(ordem.begin(), ordem.end(), [&](std::int32_t a, std::int32_t b) {
        return bookings[std::size_t(a)].primeiro != bookings[std::size_t(b)].primeiro ? bookings[std::size_t(a)].primeiro < bookings[std::size_t(b)].primeiro
                                                                                      : a < b;
    });
    std::vector<std::int32_t> novoIndice(bookings.size());
    primeiroBooking_ = proximoId("BOOKING", "BKG_ID");
    bookings_.resize(bookings.size());
    for (std::size_t k = 0; k < ordem.size(); ++k) {
        novoIndice[std::size_t(ordem[k])] = std::int32_t(k);
        bookings_[k] = std::move(bookings[std::size_t(ordem[k])]);
        Booking& b = bookings_[k];
        b.id = primeiroBooking_ + std::int64_t(k);
        // The number: the line's code and a sequence (unique whatever the line).
        b.numero = linhas_[std::size_t(b.armador)].codigo + numeroComZeros(std::int64_t(k) + 1, 8);
        // Bookings still being served at the end keep a balance.
        Aleatorio r(s, fBooking, k + 50000000);
        if (b.ultimo > o_.fim - 20 * kDia)
            b.extra = 1 + std::int32_t(r.ate(8));
    }
    for (Visita& v : visitas_)
        if (v.booking >= 0)
            v.booking = novoIndice[std::size_t(v.booking)];
    avisa(etapa, 1, 1);
}

void Gerador::intercambios()
{
    // One counter numbers every gate-in and gate-out receipt of every depot, in time order.
    std::vector<std::pair<Instante, std::int64_t>> eventos;
    eventos.reserve(visitas_.size() * 2);
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        eventos.push_back({visitas_[i].entrada, std::int64_t(i) * 2});
        if (visitas_[i].saida)
            eventos.push_back({visitas_[i].saida, std::int64_t(i) * 2 + 1});
    }
    std::sort(eventos.begin(), eventos.end());
    std::int64_t numero = 0;
    for (const auto& [quando, codigo] : eventos) {
        Visita& v = visitas_[std::size_t(codigo / 2)];
        (codigo % 2 ? v.intercambioSaida : v.intercambioEntrada) = std::int32_t(++numero);
    }
    ultimoIntercambio_ = numero;
}

void Gerador::gravaBookings()
{
    const QString etapa = QStringLiteral("Bookings");
    std::int64_t lid = proximoId("BKGCNTR", "BKGCNTR_ID");
    CargaEmMassa b(c_, QStringLiteral("BOOKING"),
                   {"BKG_ID", "BKG_NUMERO", "BKG_TIPO", "ARM_ID", "CLIENTE_ID", "NAV_ID", "VIAGEM", "PORT_ID_DEST_OUT", "PORT_ID_DESC_OUT",
                    "CARG_ID", "TERM_ID", "BKG_VALIDADE", "BKG_DT_INC", "BKG_SITUACAO", "BKG_TESTADO", "BKG_OBS", "BKG_GWT"});
    CargaEmMassa l(c_, QStringLiteral("BKGCNTR"),
                   {"BKGCNTR_ID", "BKG_ID", "TYPE_ID", "DEPOT_ID", "BKGCNTR_QTD", "BKGCNTR_QTDSAIDO", "BKGCNTR_QTDSALDO"});
    for (std::size_t k = 0; k < bookings_.size(); ++k) {
        Booking& x = bookings_[k];
        Aleatorio r(o_.semente, fBooking, k + 90000000);
        const Dia inclusao = (x.primeiro - (1 + r.ate(6)) * kDia) / kDia;
        const bool aberto = x.extra > 0;
        // Kept for the pre-registrations of the booking.
        x.carga = std::int32_t(r.ate(std::int64_t(cargas_.size())));
        x.terminal = std::int32_t(r.ate(std::int64_t(terminais_.size())));
        b.inteiro(x.id).texto(x.numero).inteiro(x.tipoBooking).inteiro(linhas_[std::size_t(x.armador)].id).inteiro(primeiroCliente_ + x.cliente)
            .inteiro(navios_[std::size_t(x.navio)]).texto(x.viagem).inteiro(portos_[std::size_t(x.portoDestino)])
            .inteiro(portos_[std::size_t(x.portoDescarga)]).inteiro(cargas_[std::size_t(x.carga)])
            .inteiro(terminais_[std::size_t(x.terminal)]).dia(x.ultimo / kDia + 5 + r.ate(20)).dia(inclusao)
            .texto(aberto ? (r.chance(500) ? "N" : "B") : "L").textoOuNulo(r.chance(100) ? "T" : "").nulo().centavos(r.ate(3000000));
        b.fimDaLinha();
        // One line per type that went out; an open booking's balance on its first line.
        bool primeiro = true;
        for (std::size_t t = 0; t < std::size(kTipos); ++t) {
            if (!x.saidos[t])
                continue;
            const int pedido = x.saidos[t] + (primeiro ? x.extra : 0);
            l.inteiro(lid++).inteiro(x.id).inteiro(tipos_[t]).inteiro(depositos_[std::size_t(x.deposito)]).inteiro(pedido).inteiro(x.saidos[t])
                .inteiro(pedido - x.saidos[t]).fimDaLinha();
            primeiro = false;
        }
        if (k % 20000 == 0)
            avisa(etapa, std::int64_t(k), std::int64_t(bookings_.size()));
    }
    conta("BOOKING", b.termina());
    conta("BKGCNTR", l.termina());
}

void Gerador::gravaVisitas()
{
    const QString etapa = QStringLiteral("Visitas");
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID");
    CargaEmMassa v(c_, QStringLiteral("CNTR_RUN"),
                   {"CRUN_ID", "CRUN_NUMERO", "CNTR_ID", "DEPOT_ID", "ARM_ID", "ARM_ID_OUT", "CARG_ID", "CRUN_COMPLETED", "CRUN_STATUS",
                    "CRUN_STATUS_MAQ", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "ACTVY_ID_IN", "DATA_IN", "CRUN_INTER_IN", "CRUN_DOC_IN",
                    "CRUN_HANDLING_IN", "CRUN_VL_IN", "NAV_ID_IN", "VIAGEM_IN", "CLIENTE_ID_IN", "CRUN_BL", "TRANSP_ID_IN", "PLACA_IN",
                    "MOTO_ID_IN", "MOTOR_IN", "TRANSP_ID_OUT", "PLACA_OUT", "MOTO_ID_OUT", "MOTOR_OUT", "ACTVY_ID_OUT", "DATA_OUT",
                    "CRUN_INTER_OUT", "CRUN_DOC_OUT", "CRUN_HANDLING_OUT", "CRUN_VL_OUT", "BKG_ID", "NAV_ID_OUT", "VIAGEM_OUT",
                    "PORT_ID_DEST_OUT", "PORT_ID_DESC_OUT", "CLIENTE_ID_OUT", "LACRE_EXPORT", "DATA_IN_ATUA", "DATA_OUT_ATUA",
                    "CRUN_TYPE_ID", "PRECAD_ID_OUT", "AG_ID_OUT", "PRECAD_ID_IN", "CRUN_HDAMAGE", "OFIC_ID", "CRUN_OFIC_EST_IN",
                    "CRUN_OFIC_EST_OUT", "CRUN_DATA_PTI", "CRUN_PTI_RMK"});
    CargaEmMassa st(c_, QStringLiteral("STATUS"), {"CRUN_ID", "STAT_STATUS", "STAT_DATA", "STAT_TEMPO", "STAT_STATUS_TIPO"});
    const std::int64_t total = std::int64_t(visitas_.size());
    for (std::int64_t i = 0; i < total; ++i) {
        const Visita& x = visitas_[std::size_t(i)];
        const Container& u = frota_[std::size_t(x.container)];
        const TipoFixo& tipo = kTipos[u.tipo];
        const Linha& linha = linhas_[std::size_t(u.armador)];
        Aleatorio r(s, fVisita, std::uint64_t(i) + 900000000ULL);
        const bool aberta = x.saida == 0;
        const std::int64_t crun = primeira + i;
        const bool vistoriada = !aberta || std::strcmp(kStatusAbertos[x.status], "WS") != 0;
        const Instante vistoria = x.entrada + kHora + r.ate(2 * kDia);
        v.inteiro(crun).texto(u.numero).inteiro(primeiroContainer_ + x.container).inteiro(depositos_[std::size_t(x.deposito)]).inteiro(linha.id);
        if (aberta)
            v.nulo();
        else
            v.inteiro(linha.id);
        v.inteiro(1).texto(aberta ? "F" : "T").texto(aberta ? kStatusAbertos[x.status] : "OK").textoOuNulo(tipo.tipo == 'R' ? (r.chance(800) ? "PO" : "SP") : "");
        if (vistoriada)
            v.instante(vistoria).instante(vistoria + kHora);
        else
            v.nulo().nulo();
        // Gate-in.
        const Atividade& entrada = kEntradas[x.entradaIdx];
        const std::int32_t mi = x.motoristaEntrada;
        v.inteiro(entrada.id).instante(x.entrada).inteiro(x.intercambioEntrada).textoOuNulo(entrada.id == 3 ? "DI" + numeroComZeros(r.ate(100000000), 8) : "")
            .texto("S").centavos(valorHandling(u.armador, tipo.tamanho, x.entrada));
        if (x.navio >= 0)
            v.inteiro(navios_[std::size_t(x.navio)]).texto(numeroComZeros(1 + r.ate(999), 3) + "N");
        else
            v.nulo().nulo();
        v.idOuNulo(x.cliente >= 0 ? primeiroCliente_ + x.cliente : 0).textoOuNulo(entrada.id == 3 ? "BL" + numeroComZeros(r.ate(1000000000), 9) : "");
        v.idOuNulo(transportadoraDoMotorista_[std::size_t(mi)] >= 0 ? primeiraTransportadora_ + transportadoraDoMotorista_[std::size_t(mi)] : 0)
            .texto(placaDoMotorista(mi)).inteiro(primeiroMotorista_ + mi).texto(nomesMotorista_[std::size_t(mi)]);
        // Gate-out.
        if (aberta) {
            for (int k = 0; k < 17; ++k)
                v.nulo();
        } else {
            const Atividade& saida = kSaidas[x.saidaIdx];
            const std::int32_t mo = x.motoristaSaida;
            const Booking* b = x.booking >= 0 ? &bookings_[std::size_t(x.booking)] : nullptr;
            v.idOuNulo(transportadoraDoMotorista_[std::size_t(mo)] >= 0 ? primeiraTransportadora_ + transportadoraDoMotorista_[std::size_t(mo)] : 0)
                .texto(placaDoMotorista(mo)).inteiro(primeiroMotorista_ + mo).texto(nomesMotorista_[std::size_t(mo)])
                .inteiro(saida.id).instante(x.saida).inteiro(x.intercambioSaida).textoOuNulo(b ? b->numero : "").texto("S")
                .centavos(valorHandling(u.armador, tipo.tamanho, x.saida));
            if (b) {
                v.inteiro(b->id).inteiro(navios_[std::size_t(b->navio)]).texto(b->viagem).inteiro(portos_[std::size_t(b->portoDestino)])
                    .inteiro(portos_[std::size_t(b->portoDescarga)]).inteiro(primeiroCliente_ + b->cliente);
                if (numeroLacre_[std::size_t(i)] >= 0)
                    v.texto(lacreDaVisita(std::size_t(i)));
                else
                    v.nulo();
            } else {
                for (int k = 0; k < 7; ++k)
                    v.nulo();
            }
        }
        v.instante(x.entrada + 60 + r.ate(600));
        if (aberta)
            v.nulo();
        else
            v.instante(x.saida + 60 + r.ate(600));
        v.inteiro(tipos_[std::size_t(u.tipo)]);
        // The truck's pre-registration and its appointment.
        const std::int32_t pc = preCadastroDaVisita_[std::size_t(i)];
        if (pc >= 0) {
            const PreCadastro& p = preCadastros_[std::size_t(pc)];
            v.inteiro(primeiroPreCadastro_ + pc).idOuNulo(!aberta && p.agendamento >= 0 ? primeiroAgendamento_ + p.agendamento : 0);
        } else {
            v.nulo().nulo();
        }
        // The receipt pre-registration the gate-in closed.
        const std::int32_t pr = preCadRecebDaVisita_[std::size_t(i)];
        v.idOuNulo(pr >= 0 ? primeiroPreCadReceb_ + pr : 0);
        // The workshop passage of the damaged units (those with an estimate: one in four) that were
        // repaired, and the PTI of the surveyed reefers; drawn on their own, so that the columns above
        // keep their values for a seed.
        Aleatorio ro(s, fVisita, std::uint64_t(i) + 950000000ULL);
        const bool estimada = i % 4 == 0;
        v.inteiro(estimada && ro.chance(50) ? 1 : 0);
        if (estimada && vistoriada && (!aberta || ro.chance(400))) {
            const Instante entra = vistoria + 4 * kHora;
            Instante sai = entra + kDia + ro.ate(2 * kDia);
            if (!aberta && sai >= x.saida)
                sai = std::max(entra, x.saida - kHora);
            v.inteiro(primeiraOficina_ + ro.ate(oficinas_)).instante(entra).instante(sai);
        } else {
            v.nulo().nulo().nulo();
        }
        if (tipo.tipo == 'R' && vistoriada) {
            v.instante(vistoria + 3 * kHora);
            if (ro.chance(100))
                v.texto("SETPOINT -" + std::to_string(ro.ate(25)) + " C");
            else
                v.nulo();
        } else {
            v.nulo().nulo();
        }
        v.fimDaLinha();
        // The status rows of the units in the depot.
        if (aberta) {
            st.inteiro(crun).texto("WS").dia(x.entrada / kDia).inteiro(0).texto("E").fimDaLinha();
            const char* agora = kStatusAbertos[x.status];
            if (std::strcmp(agora, "WS") != 0)
                st.inteiro(crun).texto(agora).dia(vistoria / kDia).inteiro(0).texto("E").fimDaLinha();
            if (tipo.tipo == 'R')
                st.inteiro(crun).texto("SP").dia(x.entrada / kDia).inteiro(0).texto("M").fimDaLinha();
        }
        if (i % 20000 == 0)
            avisa(etapa, i, total);
    }
    conta("CNTR_RUN", v.termina());
    conta("STATUS", st.termina());
    avisa(etapa, total, total);
}

// ---------------------------------------------------------------------------------------------------
// Release pre-registrations, export appointments, on-hire and sale reservations
// ---------------------------------------------------------------------------------------------------

void Gerador::preCadastros()
{
    const QString etapa = QStringLiteral("Pre-cadastros (calculo)");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    // Ids are read before any load opens (nothing else runs on the connection while a COPY does).
    primeiroPreCadastro_ = proximoId("PRECADASTRO", "PRECAD_ID");
    primeiroAgendamento_ = proximoId("AGENDAMENTO_EXP", "AG_ID");
    primeiraReservaOnHire_ = proximoId("ONHIRE", "ONHIRE_ID");
    const std::int64_t reservas = std::max(1, t_.reservasOnHire);
    const Instante periodo = o_.fim - inicio_;
    // The bookings of each kind, and those still being served.
    std::array<std::vector<std::int32_t>, 5> doTipo, abertos;
    for (std::size_t k = 0; k < bookings_.size(); ++k) {
        const Booking& b = bookings_[k];
        if (b.tipoBooking >= 0 && b.tipoBooking < 5) {
            doTipo[std::size_t(b.tipoBooking)].push_back(std::int32_t(k));
            if (b.extra > 0)
                abertos[std::size_t(b.tipoBooking)].push_back(std::int32_t(k));
        }
    }
    const auto umBooking = [&](Aleatorio& r, int tipoBooking, bool aberto) -> std::int32_t {
        const auto& preferidos = aberto ? abertos[std::size_t(tipoBooking)] : doTipo[std::size_t(tipoBooking)];
        const auto& lista = !preferidos.empty() ? preferidos : doTipo[std::size_t(tipoBooking)];
        if (!lista.empty())
            return lista[std::size_t(r.ate(std::int64_t(lista.size())))];
        return bookings_.empty() ? -1 : std::int32_t(r.ate(std::int64_t(bookings_.size())));
    };
    // A type the booking asked for.
    const auto tipoDoBooking = [&](Aleatorio& r, std::int32_t b) -> std::int16_t {
        std::vector<std::int16_t> tipos;
        for (std::size_t t = 0; t < std::size(kTipos); ++t)
            if (bookings_[std::size_t(b)].saidos[t])
                tipos.push_back(std::int16_t(t));
        return tipos.empty() ? std::int16_t(0) : tipos[std::size_t(r.ate(std::int64_t(tipos.size())))];
    };
    // The authority of a kind: a booking, or a reservation (on-hire; half of the sales).
    const auto autoridade = [&](Aleatorio& r, PreCadastro& p, bool aberto) {
        const TipoLiberacao& k = kLiberacoes[p.tipo];
        if (k.tipoBooking < 0 || (p.tipo == kLiberacaoVenda && r.chance(500))) {
            // Reservations are numbered in time order; an open row takes one of the latest.
            const std::int64_t recentes = std::max<std::int64_t>(1, reservas / 10);
            p.reserva = std::int32_t(aberto ? reservas - recentes + r.ate(recentes)
                                            : std::min<std::int64_t>(reservas - 1, (p.data - inicio_) * reservas / periodo));
            p.tipoCntr = std::int16_t(r.ate(5));
            p.deposito = std::int16_t(pesoDeposito_.escolhe(r));
        } else {
            p.booking = umBooking(r, k.tipoBooking, aberto);
            if (p.booking < 0)
                return false;
            p.tipoCntr = tipoDoBooking(r, p.booking);
            p.deposito = std::int16_t(bookings_[std::size_t(p.booking)].deposito);
        }
        return true;
    };
    Pesos pesoLiberacao;
    for (const TipoLiberacao& k : kLiberacoes)
        pesoLiberacao.soma(k.peso);

    std::vector<PreCadastro> todos;
    // Most gate-outs had their truck pre-registered: a closed row for each, a few hours before it left
    // (a few days for some); an export truck holds an appointment a third of the time.
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& v = visitas_[i];
        if (!v.saida || v.booking < 0)
            continue;
        Aleatorio r(s, fPreCadastro, i);
        if (!r.chance(900))
            continue;
        PreCadastro p;
        p.visita = std::int32_t(i);
        p.booking = v.booking;
        p.tipo = std::int8_t(liberacaoDaSaida(kSaidas[v.saidaIdx].tipoBooking));
        p.motorista = v.motoristaSaida;
        p.deposito = v.deposito;
        p.tipoCntr = frota_[std::size_t(v.container)].tipo;
        p.data = std::max(inicio_, v.saida - 600 - r.ate(r.chance(850) ? 6 * kHora : 3 * kDia));
        p.agendamento = p.tipo == 0 && r.chance(350) ? 0 : -1;
        todos.push_back(p);
    }
    // The releases this generator makes no visit of (on-hire, sub-leasing, sales of reservations) and
    // the cancelled rows: one for every 25 gate-outs, over the whole history.
    const std::int64_t outros = std::int64_t(todos.size()) / 25;
    for (std::int64_t k = 0; k < outros; ++k) {
        Aleatorio r(s, fPreCadastro, std::uint64_t(k) + 100000000ULL);
        PreCadastro p;
        p.tipo = std::int8_t(pesoLiberacao.escolhe(r));
        p.data = inicio_ + r.ate(periodo - kDia);
        p.motorista = std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
        if (!autoridade(r, p, false))
            continue;
        p.agendamento = p.tipo == 0 && r.chance(350) ? 0 : -1;
        todos.push_back(p);
    }
    // The trucks still to come: every kind (the first seven rows one of each), the busiest truck among
    // them, most registered within the last hours, some days ago.
    for (std::int64_t k = 0; k < t_.preCadastrosAbertos; ++k) {
        Aleatorio r(s, fPreCadastro, std::uint64_t(k) + 200000000ULL);
        PreCadastro p;
        p.aberto = true;
        p.tipo = std::int8_t(k < std::int64_t(std::size(kLiberacoes)) ? k : pesoLiberacao.escolhe(r));
        p.motorista = k < 2 ? 0 : std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
        p.data = o_.fim - 300 - (r.chance(900) ? r.cauda(3) * kHora + r.ate(kHora) : kDia + r.ate(3 * kDia));
        if (!autoridade(r, p, true))
            continue;
        p.agendamento = p.tipo == 0 && r.chance(400) ? 0 : -1;
        todos.push_back(p);
    }
    // Ids in the order of the dates, as the rows were made; appointments in the order of their rows.
    std::stable_sort(todos.begin(), todos.end(), [](const PreCadastro& a, const PreCadastro& b) { return a.data < b.data; });
    preCadastroDaVisita_.assign(visitas_.size(), -1);
    std::int32_t agendamentos = 0;
    for (std::size_t k = 0; k < todos.size(); ++k) {
        if (todos[k].visita >= 0)
            preCadastroDaVisita_[std::size_t(todos[k].visita)] = std::int32_t(k);
        if (todos[k].agendamento >= 0)
            todos[k].agendamento = agendamentos++;
    }
    // The collector's trucks in the yard: about a third of the open export trucks already carry one or
    // two units of their depot (the unit's open visit names the truck in PRECAD_ID_OUT); the first one
    // that can always does, so that a small operator has its yard too.
    {
        bool algum = false;
        std::vector<std::vector<std::int32_t>> livres;
        for (std::size_t i = 0; i < visitas_.size(); ++i) {
            const Visita& v = visitas_[i];
            if (v.saida != 0)
                continue;
            if (std::size_t(v.deposito) >= livres.size())
                livres.resize(std::size_t(v.deposito) + 1);
            livres[std::size_t(v.deposito)].push_back(std::int32_t(i));
        }
        for (std::size_t k = 0; k < todos.size(); ++k) {
            PreCadastro& p = todos[k];
            if (!p.aberto || p.tipo != 0 || p.booking < 0 || std::size_t(p.deposito) >= livres.size())
                continue;
            Aleatorio r(s, fPreCadastro, std::uint64_t(k) + 400000000ULL);
            auto& doDeposito = livres[std::size_t(p.deposito)];
            if ((!r.chance(350) && algum) || doDeposito.empty())
                continue;
            algum = true;
            for (int n = r.chance(300) ? 2 : 1; n > 0 && !doDeposito.empty(); --n) {
                const std::int32_t v = doDeposito.back();
                doDeposito.pop_back();
                preCadastroDaVisita_[std::size_t(v)] = std::int32_t(k);
                if (p.carregada < 0)
                    p.carregada = v;
            }
        }
    }
    preCadastros_ = std::move(todos);
    // Appointments the carriers booked that no pre-registration took yet.
    agendamentosLivres_ = std::max(2, t_.preCadastrosAbertos / 4);
    avisa(etapa, 1, 1);
}

void Gerador::gravaPreCadastros()
{
    const QString etapa = QStringLiteral("Pre-cadastros");
    const std::uint64_t s = o_.semente;
    const std::int64_t reservas = std::max(1, t_.reservasOnHire);
    const Instante periodo = o_.fim - inicio_;
    const auto transportadora = [&](std::int32_t motorista) {
        const std::int32_t t = transportadoraDoMotorista_[std::size_t(motorista)];
        return t >= 0 ? primeiraTransportadora_ + t : 0;
    };

    // The lessors' reservations: one after the other over the years, each valid for three months.
    std::vector<int> lessores;
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].lessor)
            lessores.push_back(int(i));
    if (lessores.empty())
        lessores.push_back(0);
    std::vector<int> lessorDaReserva(static_cast<std::size_t>(reservas));
    {
        CargaEmMassa o(c_, QStringLiteral("ONHIRE"),
                       {"ONHIRE_ID", "ONHIRE_DOC", "ONHIRE_DATA", "ONHIRE_EXPIRE", "ARM_ID", "LEAS_ID", "ONHIRE_CONTRATO", "ONHIRE_DT_ALT"});
        for (std::int64_t i = 0; i < reservas; ++i) {
            Aleatorio r(s, fReservaOnHire, std::uint64_t(i));
            const Instante quando = inicio_ + periodo * i / reservas;
            const int lessor = lessores[std::size_t(r.ate(std::int64_t(lessores.size())))];
            lessorDaReserva[std::size_t(i)] = lessor;
            o.inteiro(primeiraReservaOnHire_ + i).texto("OH" + numeroComZeros(i + 1, 8)).dia(quando / kDia).dia(quando / kDia + 90)
                .inteiro(linhas_[std::size_t(indicesLinha_[std::size_t(r.ate(std::int64_t(indicesLinha_.size())))])].id)
                .inteiro(linhas_[std::size_t(lessor)].id).texto("CT-" + linhas_[std::size_t(lessor)].codigo + "-" + numeroComZeros(1 + r.ate(9999), 4))
                .instante(quando).fimDaLinha();
        }
        conta("ONHIRE", o.termina());
    }

    const std::int64_t total = std::int64_t(preCadastros_.size());
    {
        CargaEmMassa p(c_, QStringLiteral("PRECADASTRO"),
                       {"PRECAD_ID", "PRECAD_TIPO", "PRECAD_COMPLETED", "PRECAD_DATA", "BKG_ID", "ONHIRE_ID", "AG_ID", "TYPE_ID", "CARG_ID",
                        "TRANSP_ID", "PRECAD_PLACA", "PRECAD_CARRETA", "PRECAD_MOTOR", "PRECAD_RG", "MOTO_ID", "PRECAD_SOLIC", "PRECAD_PROBE",
                        "PRECAD_GENSET", "DEPOT_ID", "TERM_ID", "PORT_ID", "PRECAD_RECUSA", "PRECAD_RECUSA_MOTIVO", "PRECAD_COLETOR",
                        "PRECAD_CNTR", "PRECAD_CONDICAO"});
        for (std::int64_t k = 0; k < total; ++k) {
            const PreCadastro& x = preCadastros_[std::size_t(k)];
            const TipoLiberacao& tipo = kLiberacoes[x.tipo];
            const Booking* b = x.booking >= 0 ? &bookings_[std::size_t(x.booking)] : nullptr;
            const bool reefer = kTipos[x.tipoCntr].tipo == 'R';
            Aleatorio r(s, fPreCadastro, std::uint64_t(k) + 300000000ULL);
            // An open truck always names its carrier; a closed one the carrier its gate-out recorded.
            std::int64_t transp = transportadora(x.motorista);
            if (x.aberto && !transp)
                transp = primeiraTransportadora_ + r.ate(t_.transportadoras);
            p.inteiro(primeiroPreCadastro_ + k).texto(tipo.codigo).texto(x.aberto ? "F" : "T").instante(x.data)
                .idOuNulo(b ? b->id : 0).idOuNulo(x.reserva >= 0 ? primeiraReservaOnHire_ + x.reserva : 0)
                .idOuNulo(x.agendamento >= 0 ? primeiroAgendamento_ + x.agendamento : 0).inteiro(tipos_[std::size_t(x.tipoCntr)])
                .inteiro(cargas_[std::size_t(b ? b->carga : std::int32_t(r.ate(std::int64_t(cargas_.size()))))]).idOuNulo(transp)
                .texto(placaDoMotorista(x.motorista)).textoOuNulo(r.chance(800) ? placa(std::uint64_t(x.motorista) * 7919 + 22848817ULL) : "")
                .texto(nomesMotorista_[std::size_t(x.motorista)]).texto(cpfs_[std::size_t(x.motorista)]).inteiro(primeiroMotorista_ + x.motorista)
                .textoOuNulo(r.chance(200) ? "OS" + numeroComZeros(r.ate(1000000), 6) : "").texto(reefer && r.chance(300) ? "S" : "N")
                .textoOuNulo(reefer ? (r.chance(500) ? "S" : "N") : "").inteiro(depositos_[std::size_t(x.deposito)]);
            // Terminal for transfer, shipment, off-hire and on-hire; port for transfer.
            const bool comTerminal = x.tipo == 1 || x.tipo == 2 || x.tipo == 4 || x.tipo == kLiberacaoOnHire;
            p.idOuNulo(comTerminal ? terminais_[std::size_t(b ? b->terminal : std::int32_t(r.ate(std::int64_t(terminais_.size()))))] : 0)
                .idOuNulo(x.tipo == 1 && b ? portos_[std::size_t(b->portoDestino)] : 0);
            // The outside application's marks: a refused truck among the open ones, the unit it loaded
            // onto some trucks that left, the state of the sub-leasing rows it made.
            if (x.aberto && r.chance(40))
                p.texto("T").texto("DOCUMENTACAO DO VEICULO VENCIDA");
            else
                p.nulo().nulo();
            if (x.visita >= 0 && r.chance(150))
                p.texto("T").texto(frota_[std::size_t(visitas_[std::size_t(x.visita)].container)].numero);
            else if (x.carregada >= 0)
                p.texto("T").texto(frota_[std::size_t(visitas_[std::size_t(x.carregada)].container)].numero);
            else
                p.nulo().nulo();
            p.textoOuNulo(tipo.codigo == std::string_view("SUL") && r.chance(500) ? (r.chance(500) ? "T" : "G") : "");
            p.fimDaLinha();
            if (k % 50000 == 0)
                avisa(etapa, k, total);
        }
        conta("PRECADASTRO", p.termina());
    }

    // The export appointments: each of one pre-registration (done when its truck left, cancelled with a
    // cancelled row, alive while it waits), then the ones still free.
    {
        CargaEmMassa a(c_, QStringLiteral("AGENDAMENTO_EXP"),
                       {"AG_ID", "AG_NUMERO", "AG_DATA", "BKG_ID", "TRANSP_ID", "TYPE_ID", "DEPOT_ID", "AG_TIPO", "AG_GENSET", "AG_PAYLOAD",
                        "AG_VISTORIA", "AG_PLACA", "AG_MOTO_RG", "AG_MOTO_NOME", "AG_STATUS", "AG_TIPO_CAD", "AG_COMPLETED", "AG_QTD",
                        "AG_QTD_ENT", "AG_SALDO", "AG_ATIVO"});
        const auto linha = [&](Aleatorio& r, std::int64_t id, Instante hora, const Booking& b, std::int16_t tipoCntr, std::int32_t motorista,
                               std::int64_t transp, int estado /* 0 done, 1 cancelled, 2 waiting, 3 free */) {
            const bool reefer = kTipos[tipoCntr].tipo == 'R';
            a.inteiro(id).texto(numeroComZeros(id, 12)).instante(hora - hora % kHora).inteiro(b.id).idOuNulo(transp)
                .inteiro(tipos_[std::size_t(tipoCntr)]).inteiro(depositos_[std::size_t(b.deposito)]).texto(reefer ? "R" : "S")
                .textoOuNulo(reefer ? (r.chance(500) ? "S" : "N") : "").inteiro(r.ate(5)).textoOuNulo(r.chance(100) ? "C" : "")
                .texto(placaDoMotorista(motorista)).texto(cpfs_[std::size_t(motorista)]).texto(nomesMotorista_[std::size_t(motorista)])
                .texto(estado == 0 ? "CONCLUIDO" : r.chance(850) ? "NORMAL" : "RE-AGENDADO").texto("A").textoOuNulo(estado == 1 ? "T" : "")
                .inteiro(1).inteiro(estado == 0 || estado == 2 ? 1 : 0).inteiro(estado == 0 ? 0 : 1).texto(estado == 3 ? "T" : "F")
                .fimDaLinha();
        };
        for (std::int64_t k = 0; k < total; ++k) {
            const PreCadastro& x = preCadastros_[std::size_t(k)];
            if (x.agendamento < 0 || x.booking < 0)
                continue;
            Aleatorio r(s, fAgendamento, std::uint64_t(x.agendamento));
            const Instante hora = x.visita >= 0 ? visitas_[std::size_t(x.visita)].saida - r.ate(2 * kHora) : x.data + kHora + r.ate(kDia);
            linha(r, primeiroAgendamento_ + x.agendamento, hora, bookings_[std::size_t(x.booking)], x.tipoCntr, x.motorista,
                  transportadora(x.motorista), x.aberto ? 2 : x.visita >= 0 ? 0 : 1);
        }
        const std::int64_t livres0 = primeiroAgendamento_ + std::int64_t(a.linhas());
        for (std::int32_t k = 0; k < agendamentosLivres_ && !bookings_.empty(); ++k) {
            Aleatorio r(s, fAgendamento, std::uint64_t(k) + 100000000ULL);
            std::int32_t bi = -1;
            for (int tentativa = 0; tentativa < 50 && bi < 0; ++tentativa) {
                const std::int32_t escolhido = std::int32_t(r.ate(std::int64_t(bookings_.size())));
                const Booking& b = bookings_[std::size_t(escolhido)];
                if (b.tipoBooking == 0 && (b.extra > 0 || tentativa >= 25))
                    bi = escolhido;
            }
            if (bi < 0)
                bi = std::int32_t(bookings_.size()) - 1;
            std::int16_t tipoCntr = 0;
            for (std::size_t t = 0; t < std::size(kTipos); ++t)
                if (bookings_[std::size_t(bi)].saidos[t]) {
                    tipoCntr = std::int16_t(t);
                    break;
                }
            const std::int32_t motorista = std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
            linha(r, livres0 + k, o_.fim + kHora + r.ate(3 * kDia), bookings_[std::size_t(bi)], tipoCntr, motorista, transportadora(motorista), 3);
        }
        conta("AGENDAMENTO_EXP", a.termina());
    }
    avisa(etapa, total, total);
}

// ---------------------------------------------------------------------------------------------------
// Receipt pre-registrations and their pre-estimates
// ---------------------------------------------------------------------------------------------------

namespace {

// Receipt kinds (PRECAD_TIPO) with their gate-in activity and their share of the open rows, per mil.
struct TipoRecebimento {
    int tipo;
    int atividade;
    int peso;
};
const TipoRecebimento kRecebimentos[] = {{0, 3, 450}, {1, 2, 100}, {2, 6, 100}, {3, 1, 250}, {4, 4, 100}};
// The survey state of the open rows ("" null).
const char* const kStatusPreCad[] = {"", "WS", "WS", "WS", "WE", "AR", "AR", "AE", "OK", "OK"};
// Who the pre-estimate lines charge: the line, the user, the lessor.
const char* const kResponsaveis[] = {"A", "A", "A", "T", "L"};
// Draws of the receipt pre-registrations, in the pre-registrations' stream past the release ones.
constexpr std::uint64_t kSorteioFechado = 400000000ULL, kSorteioAberto = 500000000ULL, kSorteioItens = 600000000ULL,
                        kSorteioRecusado = 700000000ULL;

// The receipt kind of a gate-in activity; -1 for a gate-in that no receipt pre-registration precedes.
int recebimentoDaEntrada(int atividade)
{
    switch (atividade) {
    case 3: return 0;   // import return
    case 2: return 1;   // export return
    case 1: return 3;   // discharge of empties
    default: return -1;
    }
}

}  // namespace

void Gerador::preCadRecebimentos()
{
    // Ids are read before any load opens. The closed rows go in the order of their visits, the open
    // ones after them.
    primeiroPreCadReceb_ = proximoId("PRECADRECEB", "PRECAD_ID");
    primeiraPreEstimativa_ = proximoId("PRE_ESTIMATIVAS", "ESMT_ID");
    preCadRecebDaVisita_.assign(visitas_.size(), -1);
    std::int32_t k = 0;
    for (std::size_t i = 0; i < visitas_.size(); ++i)
        if (recebimentoDaEntrada(kEntradas[visitas_[i].entradaIdx].id) >= 0)
            preCadRecebDaVisita_[i] = k++;
    preCadRecebFechados_ = k;
}

void Gerador::gravaPreCadRecebimentos()
{
    const QString etapa = QStringLiteral("Pre-cadastros de recebimento");
    const std::uint64_t s = o_.semente;
    const auto transportadora = [&](std::int32_t motorista) {
        const std::int32_t t = transportadoraDoMotorista_[std::size_t(motorista)];
        return t >= 0 ? primeiraTransportadora_ + t : 0;
    };
    Pesos pesoTipo;
    for (const TipoRecebimento& t : kRecebimentos)
        pesoTipo.soma(t.peso);
    // The open rows under survey, with the status drawn for each: their pre-estimates follow.
    std::vector<std::pair<std::int64_t, std::int64_t>> sobVistoria;   // (row, line's ARM_ID)

    // Import returns refused at the gate and closed without a visit: one in fifty of the closed rows.
    const std::int64_t recusadas = preCadRecebFechados_ / 50;
    const std::int64_t total = preCadRecebFechados_ + t_.preCadRecebAbertos + recusadas;
    CargaEmMassa p(c_, QStringLiteral("PRECADRECEB"),
                   {"PRECAD_ID", "PRECAD_TIPO", "ACTVY_ID", "PRECAD_DATA", "PRE_DATA_IN", "PRECAD_COMPLETED", "PRECAD_CONTAINER", "CNTR_ID",
                    "TYPE_ID", "ARM_ID", "NAV_ID", "CLIENTE_ID", "TRANSP_ID", "PRECAD_PLACA", "PRECAD_MOTOR", "PRECAD_RG", "MOTO_ID", "DEPOT_ID",
                    "PRE_STATUS", "CARG_ID", "PRECAD_AUTOR", "PRECAD_COLETOR", "PRECAD_RECUSA", "PRECAD_RECUSA_DATA",
                    "PRECAD_RECUSA_MOTIVO"});
    const auto linha = [&](std::int64_t id, const TipoRecebimento& tipo, Instante data, bool aberto, std::int32_t unidade, std::int32_t navio,
                           std::int32_t cliente, std::int32_t motorista, std::int64_t transp, std::int16_t deposito, const char* status,
                           const char* autor, bool viaApp, bool recusado, Aleatorio& r) {
        const Container& u = frota_[std::size_t(unidade)];
        p.inteiro(id).inteiro(tipo.tipo).inteiro(tipo.atividade).instante(data).instante(data + 30 + r.ate(60)).texto(aberto ? "F" : "T")
            .texto(u.numero).inteiro(primeiroContainer_ + unidade).inteiro(tipos_[std::size_t(u.tipo)])
            .inteiro(linhas_[std::size_t(u.armador)].id).idOuNulo(navio >= 0 ? navios_[std::size_t(navio)] : 0)
            .idOuNulo(cliente >= 0 ? primeiroCliente_ + cliente : 0).idOuNulo(transp).texto(placaDoMotorista(motorista))
            .texto(nomesMotorista_[std::size_t(motorista)]).texto(cpfs_[std::size_t(motorista)]).inteiro(primeiroMotorista_ + motorista)
            .inteiro(depositos_[std::size_t(deposito)]).textoOuNulo(status)
            .inteiro(cargas_[std::size_t(r.ate(std::int64_t(cargas_.size())))]).textoOuNulo(autor).textoOuNulo(viaApp ? "T" : "")
            .textoOuNulo(recusado ? "T" : "");
        if (recusado && !aberto)
            p.instante(data + kHora + r.ate(kHora)).texto("AVARIA SEM AUTORIZACAO");
        else
            p.nulo().nulo();
        p.fimDaLinha();
    };
    // Behind every import-return, export-return and discharge gate-in: the row it closed, registered a
    // few hours before the truck came in, surveyed and with its receipt decided.
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const std::int32_t pr = preCadRecebDaVisita_[i];
        if (pr < 0)
            continue;
        const Visita& v = visitas_[i];
        Aleatorio r(s, fPreCadastro, std::uint64_t(i) + kSorteioFechado);
        const TipoRecebimento& tipo = kRecebimentos[recebimentoDaEntrada(kEntradas[v.entradaIdx].id)];
        const Instante data = std::max(inicio_, v.entrada - 600 - r.ate(r.chance(850) ? 6 * kHora : 3 * kDia));
        linha(primeiroPreCadReceb_ + pr, tipo, data, false, v.container, v.navio, v.cliente, v.motoristaEntrada,
              transportadora(v.motoristaEntrada), v.deposito, r.chance(700) ? "OK" : "AR", r.chance(800) ? "T" : "L", r.chance(300),
              false, r);
        if (pr % 50000 == 0)
            avisa(etapa, pr, total);
    }
    // The trucks still expected: every kind, most registered within the last hours, a few refused, some
    // through the outside application.
    for (std::int64_t k = 0; k < t_.preCadRecebAbertos; ++k) {
        Aleatorio r(s, fPreCadastro, std::uint64_t(k) + kSorteioAberto);
        const TipoRecebimento& tipo = kRecebimentos[k < std::int64_t(std::size(kRecebimentos)) ? k : pesoTipo.escolhe(r)];
        const std::int32_t unidade = std::int32_t(r.ate(std::int64_t(frota_.size())));
        const std::int32_t motorista = std::int32_t(r.ate(r.ate(t_.motoristas) + 1));
        std::int64_t transp = transportadora(motorista);
        if (!transp)
            transp = primeiraTransportadora_ + r.ate(t_.transportadoras);
        const Instante data = o_.fim - 300 - (r.chance(900) ? r.cauda(3) * kHora + r.ate(kHora) : kDia + r.ate(10 * kDia));
        const char* status = kStatusPreCad[r.ate(std::int64_t(std::size(kStatusPreCad)))];
        const bool importacao = tipo.tipo <= 1;
        linha(primeiroPreCadReceb_ + preCadRecebFechados_ + k, tipo, data, true, unidade,
              tipo.atividade == 1 ? std::int32_t(r.ate(std::int64_t(navios_.size()))) : -1,
              importacao ? std::int32_t(r.ate(t_.clientes)) : -1, motorista, transp, std::int16_t(pesoDeposito_.escolhe(r)), status,
              r.chance(100) ? "L" : "", r.chance(300), r.chance(30), r);
        if (std::strcmp(status, "WE") == 0 || std::strcmp(status, "AR") == 0 || std::strcmp(status, "AE") == 0)
            sobVistoria.emplace_back(primeiroPreCadReceb_ + preCadRecebFechados_ + k, linhas_[std::size_t(frota_[std::size_t(unidade)].armador)].id);
    }
    for (std::int64_t k = 0; k < recusadas; ++k) {
        Aleatorio r(s, fPreCadastro, std::uint64_t(k) + kSorteioRecusado);
        const std::int32_t unidade = std::int32_t(r.ate(std::int64_t(frota_.size())));
        const std::int32_t motorista = std::int32_t(r.ate(t_.motoristas));
        std::int64_t transp = transportadora(motorista);
        if (!transp)
            transp = primeiraTransportadora_ + r.ate(t_.transportadoras);
        const Instante data = inicio_ + r.ate(o_.fim - inicio_ - kDia);
        linha(primeiroPreCadReceb_ + preCadRecebFechados_ + t_.preCadRecebAbertos + k, kRecebimentos[0], data, false, unidade,
              std::int32_t(r.ate(std::int64_t(navios_.size()))), std::int32_t(r.ate(t_.clientes)), motorista, transp,
              std::int16_t(pesoDeposito_.escolhe(r)), "AR", "T", false, true, r);
    }
    conta("PRECADRECEB", p.termina());

    // The pre-estimates of the rows under survey: one each, of one to four lines.
    {
        CargaEmMassa e(c_, QStringLiteral("PRE_ESTIMATIVAS"), {"ESMT_ID", "PRECAD_ID", "ESMT_REVISAO", "ARM_ID"});
        for (std::size_t k = 0; k < sobVistoria.size(); ++k)
            e.inteiro(primeiraPreEstimativa_ + std::int64_t(k)).inteiro(sobVistoria[k].first).inteiro(0).inteiro(sobVistoria[k].second).fimDaLinha();
        conta("PRE_ESTIMATIVAS", e.termina());
    }
    {
        CargaEmMassa it(c_, QStringLiteral("PRE_ITENS_ESTIMATIVA"),
                        {"ESMT_ID", "PRECAD_ID", "ITES_ITEM", "ITES_RESPONSAVEL", "ITES_QUANT", "ITES_VLR_TOT_MATERIAL"});
        for (std::size_t k = 0; k < sobVistoria.size(); ++k) {
            Aleatorio r(s, fPreCadastro, std::uint64_t(k) + kSorteioItens);
            const std::int64_t itens = 1 + r.ate(4);
            for (std::int64_t n = 1; n <= itens; ++n)
                it.inteiro(primeiraPreEstimativa_ + std::int64_t(k)).inteiro(sobVistoria[k].first).inteiro(n)
                    .texto(kResponsaveis[r.ate(std::int64_t(std::size(kResponsaveis)))]).inteiro(1).centavos(5000 + r.ate(200000))
                    .fimDaLinha();
        }
        conta("PRE_ITENS_ESTIMATIVA", it.termina());
    }
    avisa(etapa, total, total);
}

void Gerador::instrucoes()
{
    // Instructions the depot gave for units: a few per hundred visits, concluded when the unit left; an
    // open one (most of them shown at the gate) for some of the units in a depot. At most one open
    // instruction per unit, as the database requires.
    const QString etapa = QStringLiteral("Instrucoes");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    std::int64_t tipo = proximoId("TYPE_INSTRUCAO", "TYPE_INS_ID");
    std::int64_t id = proximoId("INSTRUCAO", "INST_ID");
    std::vector<std::int64_t> tipos = {2, 3};   // EMB and OFF come with the schema
    {
        CargaEmMassa t(c_, QStringLiteral("TYPE_INSTRUCAO"), {"TYPE_INS_ID", "TYPE_INS_CODE", "TYPE_INS_NOME"});
        const char* const novos[][2] = {{"AVA", "AVARIA"}, {"LAV", "LAVAGEM"}, {"PTI", "PRE TRIP INSPECTION"}, {"BLQ", "BLOQUEIO"},
                                        {"REP", "REPARO"}, {"LIB", "LIBERACAO"}};
        for (const auto& n : novos) {
            t.inteiro(tipo).texto(n[0]).texto(n[1]).fimDaLinha();
            tipos.push_back(tipo++);
        }
        conta("TYPE_INSTRUCAO", t.termina());
    }
    const char* const textos[] = {"Nao liberar sem autorizacao do armador", "Lavar antes de liberar", "Fazer PTI antes da liberacao",
                                  "Unidade reservada para cliente especial", "Aguardar vistoria do armador", "Reparar piso antes de liberar"};
    CargaEmMassa l(c_, QStringLiteral("INSTRUCAO"),
                   {"INST_ID", "CNTR_ID", "CRUN_ID", "TYPE_INS_ID", "INST_TEXTO", "INST_DATA", "INST_USER", "INST_ATIVO", "INST_COMPLETED",
                    "INST_CNTR_NUMERO"});
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& v = visitas_[i];
        Aleatorio r(s, fInstrucao, i);
        const bool aberta = v.saida == 0;
        if (!r.chance(aberta ? 150 : 40))
            continue;
        const auto& logins = loginsPorDeposito_[std::size_t(v.deposito)];
        const Instante quando = v.entrada + kHora + r.ate(aberta ? std::max<Instante>(kHora, o_.fim - v.entrada - 2 * kHora) : std::max<Instante>(kHora, v.saida - v.entrada - 2 * kHora));
        l.inteiro(id++).inteiro(primeiroContainer_ + v.container).inteiro(primeira + std::int64_t(i))
            .inteiro(tipos[std::size_t(r.ate(std::int64_t(tipos.size())))]).texto(r.um(textos)).instante(quando)
            .texto(logins[std::size_t(r.ate(std::int64_t(logins.size())))]).textoOuNulo(r.chance(700) ? "T" : "").texto(aberta ? "F" : "T")
            .texto(frota_[std::size_t(v.container)].numero).fimDaLinha();
    }
    conta("INSTRUCAO", l.termina());
    avisa(etapa, 1, 1);
}

void Gerador::reservas()
{
    const QString etapa = QStringLiteral("Reservas");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    std::int64_t id = proximoId("CNTR_RESBKG", "CRBKG_ID");
    CargaEmMassa rb(c_, QStringLiteral("CNTR_RESBKG"),
                    {"CRBKG_ID", "CRUN_ID", "BKG_ID", "CRBKG_VISTOR", "CRBKG_EMPRESA", "CRBKG_DATA", "LACRE_EXPORT", "DATA_ATUA"});
    // Export units were reserved for their booking a day or two before they went out, a third of them.
    // The units in a depot: those of a line and type that fit an open booking of that line and depot are
    // reserved for it, up to the booking's balance.
    std::map<std::array<std::int32_t, 3>, std::vector<std::int32_t>> livres;   // (depot, line, type) -> open visits
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& v = visitas_[i];
        if (v.saida == 0 && std::strcmp(kStatusAbertos[v.status], "OK") == 0) {
            const Container& u = frota_[std::size_t(v.container)];
            livres[{v.deposito, u.armador, u.tipo}].push_back(std::int32_t(i));
        }
    }
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& v = visitas_[i];
        if (v.booking < 0 || kSaidas[v.saidaIdx].id != 11)
            continue;
        Aleatorio r(s, fReserva, i);
        if (!r.chance(330))
            continue;
        const Booking& b = bookings_[std::size_t(v.booking)];
        const Instante quando = std::max(v.entrada, v.saida - kDia - r.ate(kDia));
        rb.inteiro(id++).inteiro(primeira + std::int64_t(i)).inteiro(b.id).texto(nomePessoa(r).substr(0, 30)).texto("VISTORIADORA " + std::string(r.um(kPalavrasEmpresa)))
            .dia(quando / kDia).texto(lacreDaVisita(i)).instante(quando + 300).fimDaLinha();
    }
    for (const Booking& b : bookings_) {
        if (b.extra <= 0)
            continue;
        int falta = b.extra;
        for (std::size_t t = 0; t < std::size(kTipos) && falta > 0; ++t) {
            if (!b.saidos[t])
                continue;
            auto it = livres.find({b.deposito, b.armador, std::int32_t(t)});
            while (it != livres.end() && !it->second.empty() && falta > 0) {
                const std::int32_t vi = it->second.back();
                it->second.pop_back();
                reservadasAbertas_.push_back(vi);
                --falta;
                const Instante quando = std::max(visitas_[std::size_t(vi)].entrada, o_.fim - 3 * kDia);
                rb.inteiro(id++).inteiro(primeira + vi).inteiro(b.id).texto("VISTORIA DO DEPOT").texto("OPERADOR DE ESCALA").dia(quando / kDia)
                    .nulo().instante(quando).fimDaLinha();
            }
        }
    }
    conta("CNTR_RESBKG", rb.termina());
    avisa(etapa, 1, 1);
}

// ---------------------------------------------------------------------------------------------------
// The lessors' documents: visits attached to on-hire reservations, off-hire authorisations and the
// units they expect (open lines) or received (lines with their visit)
// ---------------------------------------------------------------------------------------------------

namespace {

constexpr std::uint64_t fAnexoOnHire = 0x4c4541'0001, fAutorizacaoOffHire = 0x4c4541'0002, fLinhaOffHire = 0x4c4541'0003;

}  // namespace

void Gerador::leasing()
{
    const QString etapa = QStringLiteral("Leasing");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    const std::int64_t reservas = std::max(1, t_.reservasOnHire);
    const std::int64_t autorizacoes = reservas;
    const std::int64_t primeiraAutorizacao = proximoId("OFFHIRE", "OFFHIRE_ID");
    std::int64_t linhaId = proximoId("OFFHIRE_CNTR", "OFFCNTR_ID");
    const Instante periodo = std::max<Instante>(1, o_.fim - inicio_);
    const auto daEpoca = [&](Instante t, std::int64_t n) { return std::clamp<std::int64_t>((t - inicio_) * n / periodo, 0, n - 1); };
    std::vector<int> lessores;
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].lessor)
            lessores.push_back(int(i));
    if (lessores.empty())
        lessores.push_back(0);

    // Authorisations one after the other over the years, each valid for two months.
    {
        CargaEmMassa a(c_, QStringLiteral("OFFHIRE"),
                       {"OFFHIRE_ID", "OFFHIRE_DOC", "LEAS_ID", "ARM_ID", "OFFHIRE_CONTRATO", "OFFHIRE_DATA", "OFFHIRE_EXPIRE", "OFFHIRE_DT_ALT"});
        for (std::int64_t i = 0; i < autorizacoes; ++i) {
            Aleatorio r(s, fAutorizacaoOffHire, std::uint64_t(i));
            const Instante quando = inicio_ + periodo * i / autorizacoes;
            const int lessor = lessores[std::size_t(r.ate(std::int64_t(lessores.size())))];
            a.inteiro(primeiraAutorizacao + i).texto("OF" + numeroComZeros(i + 1, 8)).inteiro(linhas_[std::size_t(lessor)].id)
                .inteiro(linhas_[std::size_t(indicesLinha_[std::size_t(r.ate(std::int64_t(indicesLinha_.size())))])].id)
                .texto("CT-" + linhas_[std::size_t(lessor)].codigo).dia(quando / kDia).dia(quando / kDia + 60).instante(quando).fimDaLinha();
        }
        conta("OFFHIRE", a.termina());
    }
    // One open visit in five is attached to a recent reservation; one gone-out visit in a hundred went
    // out against a reservation of its time.
    {
        CargaEmMassa o(c_, QStringLiteral("ONHIRE_CNTR"), {"ONHIRE_ID", "CRUN_ID"});
        for (std::size_t i = 0; i < visitas_.size(); ++i) {
            const Visita& v = visitas_[i];
            Aleatorio r(s, fAnexoOnHire, i);
            if (!r.chance(v.saida == 0 ? 200 : 10))
                continue;
            const std::int64_t reserva = v.saida == 0 ? reservas - 1 - r.ate(std::min<std::int64_t>(reservas, 20)) : daEpoca(v.entrada, reservas);
            o.inteiro(primeiraReservaOnHire_ + reserva).inteiro(primeira + std::int64_t(i)).fimDaLinha();
        }
        conta("ONHIRE_CNTR", o.termina());
    }
    // Received lines behind one gate-in in a hundred; open lines for one unit out of the depots in twenty.
    {
        std::vector<char> naoSaiu(frota_.size(), 0);
        for (const Visita& v : visitas_)
            if (v.saida == 0)
                naoSaiu[std::size_t(v.container)] = 1;
        std::set<std::pair<std::int64_t, std::int32_t>> usadas;
        CargaEmMassa l(c_, QStringLiteral("OFFHIRE_CNTR"), {"OFFCNTR_ID", "OFFHIRE_ID", "CNTR_ID", "CRUN_ID", "OFFCNTR_DTONHIRE", "OFFCNTR_CRITERIO"});
        for (std::size_t i = 0; i < visitas_.size(); ++i) {
            const Visita& v = visitas_[i];
            Aleatorio r(s, fLinhaOffHire, i);
            if (!r.chance(10))
                continue;
            const std::int64_t a = daEpoca(v.entrada, autorizacoes);
            if (usadas.insert({a, v.container}).second)
                l.inteiro(linhaId++).inteiro(primeiraAutorizacao + a).inteiro(primeiroContainer_ + v.container).inteiro(primeira + std::int64_t(i))
                    .dia(v.entrada / kDia - 400).texto("SEGURO").fimDaLinha();
        }
        for (std::size_t k = 0; k < frota_.size(); k += 20) {
            if (naoSaiu[k])
                continue;
            const std::int64_t a = autorizacoes - 1 - std::int64_t(k / 20) % std::min<std::int64_t>(autorizacoes, 50);
            if (usadas.insert({a, std::int32_t(k)}).second)
                l.inteiro(linhaId++).inteiro(primeiraAutorizacao + a).inteiro(primeiroContainer_ + std::int64_t(k)).nulo().nulo().texto("").fimDaLinha();
        }
        conta("OFFHIRE_CNTR", l.termina());
    }
}

// ---------------------------------------------------------------------------------------------------
// Discharge schedules
// ---------------------------------------------------------------------------------------------------

void Gerador::schedulesDescarga()
{
    // Ships announced over the ten years, one voyage each (a ship and voyage are one schedule), with
    // the units expected from them (distinct on a schedule) and a few drivers the outside application
    // recorded.
    const QString etapa = QStringLiteral("Schedules de descarga");
    avisa(etapa, 0, 1);
    constexpr std::uint64_t fScheduleDescarga = 1001;
    const std::uint64_t s = o_.semente;
    std::int64_t id = proximoId("SCHEDULE", "SCHE_ID");
    std::int64_t unidade = proximoId("SCHE_CNTR", "SCNTR_ID");
    std::int64_t motorista = proximoId("SCHEDULE_MOTO", "SCHE_MOTO_ID");
    CargaEmMassa sc(c_, QStringLiteral("SCHEDULE"),
                    {"SCHE_ID", "NAV_ID", "SCHE_VIAGEM", "ARM_ID", "PORT_ID", "TERM_ID", "SCHE_DEADLINE", "SCHE_ENT_NAVIO", "SCHE_OPR_NAVIO",
                     "SCHE_20QTD", "SCHE_40QTD", "DEPOT_ID"});
    CargaEmMassa un(c_, QStringLiteral("SCHE_CNTR"),
                    {"SCNTR_ID", "SCHE_ID", "SCHE_NUMERO", "CNTR_ID", "SCHE_TIPO", "PORT_ID", "ARM_ID", "SCHE_SOLSERV"});
    CargaEmMassa mo(c_, QStringLiteral("SCHEDULE_MOTO"), {"SCHE_MOTO_ID", "SCHE_ID", "MOTO_CPF", "MOTO_NOME", "PLACA"});
    const std::int64_t total = std::max(1, t_.schedulesDescarga);
    const Instante passo = std::max<Instante>(kHora, (o_.fim - inicio_) / total);
    const auto frota = std::int64_t(frota_.size());
    for (std::int64_t i = 0; i < total; ++i) {
        Aleatorio r(s, fScheduleDescarga, std::uint64_t(i));
        Instante oper = horaDeTrabalho(r, inicio_ + passo * i + r.ate(passo));
        oper -= oper % 60;
        const Linha& linha = linhas_[std::size_t(indicesLinha_[std::size_t(r.ate(std::int64_t(indicesLinha_.size())))])];
        const std::int64_t porto = portos_[std::size_t(r.ate(std::int64_t(portos_.size())))];
        const int n = int(r.entre(5, 40));
        const std::int64_t inicio = r.ate(frota);
        int n20 = 0, n40 = 0;
        for (int k = 0; k < n && k < frota; ++k) {
            const std::int64_t ci = (inicio + k) % frota;
            const Container& u = frota_[std::size_t(ci)];
            (kTipos[u.tipo].tamanho == 40 ? n40 : n20)++;
            un.inteiro(unidade++).inteiro(id).texto(u.numero).inteiro(primeiroContainer_ + ci).texto("V").inteiro(porto).inteiro(linha.id)
                .textoOuNulo(r.chance(300) ? "SS" + numeroComZeros(i * 100 + k, 8) : std::string()).fimDaLinha();
        }
        for (int k = int(r.ate(4)); k > 0; --k) {
            const auto m = std::size_t(r.ate(std::int64_t(nomesMotorista_.size())));
            mo.inteiro(motorista++).inteiro(id).texto(cpfs_[m]).texto(nomesMotorista_[m]).texto(placaDoMotorista(m)).fimDaLinha();
        }
        sc.inteiro(id).inteiro(navios_[std::size_t(r.ate(std::int64_t(navios_.size())))]).texto("D" + numeroComZeros(i + 1, 6)).inteiro(linha.id)
            .inteiro(porto).inteiro(terminais_[std::size_t(r.ate(std::int64_t(terminais_.size())))]).dia((oper - 2 * kDia) / kDia)
            .dia((oper - kDia) / kDia).instante(oper).inteiro(n20).inteiro(n40)
            .inteiro(depositos_[std::size_t(r.ate(std::int64_t(depositos_.size())))]).fimDaLinha();
        ++id;
    }
    conta("SCHEDULE", sc.termina());
    conta("SCHE_CNTR", un.termina());
    conta("SCHEDULE_MOTO", mo.termina());
    avisa(etapa, 1, 1);
}

// ---------------------------------------------------------------------------------------------------
// Shipment schedules
// ---------------------------------------------------------------------------------------------------

void Gerador::schedulesEmbarque()
{
    // Ships about to sail, one voyage each, on an empty-shipment booking of their own: units of the
    // schedule's line in stock put on it, each reserved for the booking through its unit row and blocked
    // by an open instruction. Only units without a reservation or an open instruction are taken (the
    // database keeps one of each per unit); the first schedule is a large one.
    const QString etapa = QStringLiteral("Schedules de embarque");
    avisa(etapa, 0, 1);
    constexpr std::uint64_t fScheduleEmbarque = 1002;
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    std::vector<char> ocupada(visitas_.size(), 0);
    for (const std::int32_t vi : reservadasAbertas_)
        ocupada[std::size_t(vi)] = 1;
    std::map<std::int32_t, std::vector<std::int32_t>> livres;   // line -> free units in a depot
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        if (visitas_[i].saida != 0 || ocupada[i])
            continue;
        Aleatorio ri(s, fInstrucao, i);   // the draw that gave the unit an open instruction
        if (ri.chance(150))
            continue;
        livres[frota_[std::size_t(visitas_[i].container)].armador].push_back(std::int32_t(i));
    }
    std::vector<std::int32_t> linhas;
    for (const auto& [l, vs] : livres)
        if (!vs.empty() && !linhas_[std::size_t(l)].lessor)
            linhas.push_back(l);

    std::int64_t id = proximoId("SCHEDULE_EXP", "SCHE_EXP_ID");
    std::int64_t bkg = proximoId("BOOKING", "BKG_ID");
    std::int64_t linhaBkg = proximoId("BKGCNTR", "BKGCNTR_ID");
    std::int64_t cab = proximoId("SCHEDULE_NAVIO_VIAGEM", "NAVIO_VIAGEM_ID");
    std::int64_t motorista = proximoId("SCHEDULE_EXP_MOTO", "SCHE_EXP_MOTO_ID");
    std::int64_t unidade = proximoId("SCHE_CNTR_EXP", "SCNT_EXP_ID");
    std::int64_t reserva = proximoId("CNTR_RESBKG", "CRBKG_ID");
    std::int64_t instrucao = proximoId("INSTRUCAO", "INST_ID");
    CargaEmMassa bk(c_, QStringLiteral("BOOKING"),
                    {"BKG_ID", "BKG_NUMERO", "BKG_TIPO", "ARM_ID", "NAV_ID", "VIAGEM", "PORT_ID_DEST_OUT", "PORT_ID_DESC_OUT", "TERM_ID",
                     "BKG_DT_INC", "BKG_SITUACAO"});
    CargaEmMassa bl(c_, QStringLiteral("BKGCNTR"), {"BKGCNTR_ID", "BKG_ID", "TYPE_ID", "BKGCNTR_QTD", "BKGCNTR_QTDSAIDO", "BKGCNTR_QTDSALDO"});
    CargaEmMassa sc(c_, QStringLiteral("SCHEDULE_EXP"),
                    {"SCHE_EXP_ID", "NAV_ID", "SCHE_EXP_VIAGEM", "TERM_ID", "ARM_ID", "PORT_ID", "BKG_ID", "SCHE_SOL_SERV", "SCHE_EXP20QTD",
                     "SCHE_EXP40QTD", "DEPOT_ID"});
    CargaEmMassa nv(c_, QStringLiteral("SCHEDULE_NAVIO_VIAGEM"), {"NAVIO_VIAGEM_ID", "NAV_ID", "SCHE_VIAGEM"});
    CargaEmMassa mo(c_, QStringLiteral("SCHEDULE_EXP_MOTO"), {"SCHE_EXP_MOTO_ID", "NAVIO_VIAGEM_ID", "SCHE_EXP_ID", "MOTO_CPF", "MOTO_NOME", "PLACA"});
    CargaEmMassa un(c_, QStringLiteral("SCHE_CNTR_EXP"),
                    {"SCNT_EXP_ID", "SCHE_EXP_ID", "SCHE_EXP_NUMERO", "CRUN_ID", "BKG_ID", "ARM_ID", "PORT_ID", "DEPOT_ID"});
    CargaEmMassa rb(c_, QStringLiteral("CNTR_RESBKG"), {"CRBKG_ID", "CRUN_ID", "BKG_ID", "SCNT_EXP_ID", "CRBKG_VISTOR", "CRBKG_EMPRESA", "CRBKG_DATA"});
    CargaEmMassa in(c_, QStringLiteral("INSTRUCAO"),
                    {"INST_ID", "CNTR_ID", "CRUN_ID", "TYPE_INS_ID", "INST_TEXTO", "INST_DATA", "INST_ATIVO", "INST_COMPLETED"});
    const std::int64_t total = linhas.empty() ? 0 : std::max(1, t_.schedulesEmbarque);
    for (std::int64_t i = 0; i < total && !linhas.empty(); ++i) {
        Aleatorio r(s, fScheduleEmbarque, std::uint64_t(i));
        const std::size_t li = std::size_t(r.ate(std::int64_t(linhas.size())));
        std::vector<std::int32_t>& pool = livres[linhas[li]];
        const Linha& linha = linhas_[std::size_t(linhas[li])];
        const std::int64_t quer = i == 0 ? 400 : r.entre(3, 30);
        const std::int64_t n = std::min<std::int64_t>(quer, std::int64_t(pool.size()));
        const std::int64_t navio = navios_[std::size_t(r.ate(std::int64_t(navios_.size())))];
        const std::string viagem = "E" + numeroComZeros(i + 1, 6);
        const std::int64_t porto = portos_[std::size_t(r.ate(std::int64_t(portos_.size())))];
        const std::int64_t terminal = terminais_[std::size_t(r.ate(std::int64_t(terminais_.size())))];
        const Instante quando = o_.fim - r.ate(10 * kDia);
        const std::string texto = "EMBARQUE\r\n----------------\r\n\r\nNAO LIBERAR / CONTROLE\r\n\r\nContainer reservado para embarcar no navio, \r\n"
                                  "Navio - " + viagem + " - Viagem - " + viagem + "\r\nPorto - " + numeroComZeros(porto, 4) + "\r\nData - " +
                                  textoInstante(quando) + "\r\nFeito por - ESCALA\r\n\r\n";
        std::int64_t porTipo[std::size(kTipos)] = {};
        int n20 = 0, n40 = 0;
        std::int64_t deposito = depositos_.front();
        for (std::int64_t k = 0; k < n; ++k) {
            const std::int32_t vi = pool.back();
            pool.pop_back();
            const Visita& v = visitas_[std::size_t(vi)];
            const Container& u = frota_[std::size_t(v.container)];
            ++porTipo[std::size_t(u.tipo)];
            (kTipos[u.tipo].tamanho == 40 ? n40 : n20)++;
            deposito = depositos_[std::size_t(v.deposito)];
            un.inteiro(unidade).inteiro(id).texto(u.numero).inteiro(primeira + vi).inteiro(bkg).inteiro(linha.id).inteiro(porto).inteiro(deposito)
                .fimDaLinha();
            rb.inteiro(reserva++).inteiro(primeira + vi).inteiro(bkg).inteiro(unidade).texto("Schedule embarque").texto("Schedule embarque")
                .dia(quando / kDia).fimDaLinha();
            in.inteiro(instrucao++).inteiro(primeiroContainer_ + v.container).inteiro(primeira + vi).inteiro(2).texto(texto)
                .dia(quando / kDia).texto("T").texto("F").fimDaLinha();
            ++unidade;
        }
        bk.inteiro(bkg).texto("SEMB" + numeroComZeros(i + 1, 8)).inteiro(2).inteiro(linha.id).inteiro(navio).texto(viagem).inteiro(porto)
            .inteiro(porto).inteiro(terminal).dia(quando / kDia - 5).texto("B").fimDaLinha();
        for (std::size_t t = 0; t < std::size(kTipos); ++t)
            if (porTipo[t] > 0) {
                const std::int64_t qtd = porTipo[t] + r.ate(5);
                bl.inteiro(linhaBkg++).inteiro(bkg).inteiro(tipos_[t]).inteiro(qtd).inteiro(0).inteiro(qtd).fimDaLinha();
            }
        nv.inteiro(cab).inteiro(navio).texto(viagem).fimDaLinha();
        for (int k = int(r.ate(4)); k > 0; --k) {
            const auto m = std::size_t(r.ate(std::int64_t(nomesMotorista_.size())));
            mo.inteiro(motorista++).inteiro(cab).inteiro(id).texto(cpfs_[m]).texto(nomesMotorista_[m]).texto(placa(std::uint64_t(m) * 7919 + 29))
                .fimDaLinha();
        }
        sc.inteiro(id).inteiro(navio).texto(viagem).inteiro(terminal).inteiro(linha.id).inteiro(porto).inteiro(bkg)
            .textoOuNulo(r.chance(300) ? "SS" + numeroComZeros(i, 8) : std::string()).inteiro(n20).inteiro(n40).inteiro(deposito).fimDaLinha();
        ++id;
        ++bkg;
        ++cab;
        if (pool.empty())
            linhas.erase(linhas.begin() + std::ptrdiff_t(li));
    }
    conta("BOOKING", bk.termina());
    conta("BKGCNTR", bl.termina());
    conta("SCHEDULE_EXP", sc.termina());
    conta("SCHEDULE_NAVIO_VIAGEM", nv.termina());
    conta("SCHEDULE_EXP_MOTO", mo.termina());
    conta("SCHE_CNTR_EXP", un.termina());
    conta("CNTR_RESBKG", rb.termina());
    conta("INSTRUCAO", in.termina());
    avisa(etapa, 1, 1);
}

// ---------------------------------------------------------------------------------------------------
// System log
// ---------------------------------------------------------------------------------------------------

void Gerador::log()
{
    const QString etapa = QStringLiteral("Log do sistema");
    const std::uint64_t s = o_.semente;
    // The gate movements' rows (one per gate-in and gate-out) and, between them, the other screens'
    // rows, in time order: LOGS_ID grows with LOGS_DATA, as a log written by the server's clock does.
    std::vector<std::pair<Instante, std::int64_t>> eventos;   // (moment, visit * 2 + gate-out)
    eventos.reserve(visitas_.size() * 2);
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        eventos.push_back({visitas_[i].entrada + 5, std::int64_t(i) * 2});
        if (visitas_[i].saida)
            eventos.push_back({visitas_[i].saida + 5, std::int64_t(i) * 2 + 1});
    }
    std::sort(eventos.begin(), eventos.end());
    if (std::int64_t(eventos.size()) > t_.logs)
        eventos.resize(std::size_t(t_.logs));
    const std::int64_t extras = std::max<std::int64_t>(0, t_.logs - std::int64_t(eventos.size()));
    std::vector<Instante> outros(static_cast<std::size_t>(extras));
    for (std::int64_t k = 0; k < extras; ++k) {
        Aleatorio r(s, fLog, std::uint64_t(k));
        outros[std::size_t(k)] = inicio_ + r.ate(o_.fim - inicio_);
    }
    std::sort(outros.begin(), outros.end());

    struct Rotina {
        const char* rotina;
        const char* programa;
        int documento;   // 0 container, 1 booking, 2 CPF, 3 client code, 4 login
    };
    const Rotina rotinas[] = {
        {"Vistoria - Talvik", "Vistoria", 0},       {"Estimativa - Talvik", "Estimativa", 0},   {"Instrucao - Talvik", "Instrucao", 0},
        {"Lavagem - Talvik", "Lavagem", 0},         {"Booking - Talvik", "Booking", 1},         {"Booking - Instrucao", "Booking", 1},
        {"Motoristas - Talvik", "Motoristas", 2},   {"Ocorrencias - Talvik", "Motoristas", 2}, {"Clientes - Talvik", "Clientes", 3},
        {"Troca Deposito", "Troca de Deposito", 4}, {"Container - Talvik", "Containers", 0},
    };
    const char* const atividades[] = {"Inclusao", "Alteracao", "Alteracao", "Exclusao"};

    std::int64_t id = proximoId("LOGS_TALVIK", "LOGS_ID");
    CargaEmMassa l(c_, QStringLiteral("LOGS_TALVIK"), {"LOGS_ID", "LOGS_DOC", "LOGS_ROTINA", "LOGS_ATIVIDADE", "LOGS_DATA", "LOGS_USER", "LOGS_PROG"});
    std::size_t e = 0, o = 0;
    const std::int64_t total = std::int64_t(eventos.size()) + extras;
    for (std::int64_t n = 0; n < total; ++n) {
        const bool evento = o >= outros.size() || (e < eventos.size() && eventos[e].first <= outros[o]);
        if (evento) {
            const auto [quando, codigo] = eventos[e++];
            const Visita& v = visitas_[std::size_t(codigo / 2)];
            const bool saida = codigo % 2;
            const auto& logins = loginsPorDeposito_[std::size_t(v.deposito)];
            Aleatorio r(s, fLog, std::uint64_t(codigo) + 8000000000ULL);
            l.inteiro(id++).texto(frota_[std::size_t(v.container)].numero).texto(saida ? "Container(Out) - Talvik" : "Container(In) - Talvik")
                .texto("Inclusao").instante(quando).texto(logins[std::size_t(r.ate(std::int64_t(logins.size())))])
                .texto(saida ? kSaidas[v.saidaIdx].tela : kEntradas[v.entradaIdx].tela);
        } else {
            const Instante quando = outros[o];
            Aleatorio r(s, fLog, o++ + 4000000000ULL);
            const Rotina& q = rotinas[r.ate(std::int64_t(std::size(rotinas)))];
            const int deposito = pesoDeposito_.escolhe(r);
            const auto& logins = loginsPorDeposito_[std::size_t(deposito)];
            const std::string usuario = logins[std::size_t(r.ate(std::int64_t(logins.size())))];
            std::string documento;
            switch (q.documento) {
            case 0: documento = frota_[std::size_t(r.ate(std::int64_t(frota_.size())))].numero; break;
            case 1: documento = bookings_.empty() ? "" : bookings_[std::size_t(r.ate(std::int64_t(bookings_.size())))].numero; break;
            case 2: documento = cpfs_.empty() ? "" : cpfs_[std::size_t(r.ate(std::int64_t(cpfs_.size())))]; break;
            case 3: documento = codigosCliente_.empty() ? "" : codigosCliente_[std::size_t(r.ate(std::int64_t(codigosCliente_.size())))]; break;
            default: documento = usuario;
            }
            l.inteiro(id++).textoOuNulo(documento).texto(q.rotina).texto(r.um(atividades)).instante(quando).texto(usuario).texto(q.programa);
        }
        l.fimDaLinha();
        if (n % 50000 == 0)
            avisa(etapa, n, total);
    }
    conta("LOGS_TALVIK", l.termina());
    avisa(etapa, total, total);
}

// The damage estimates: one visit in four was surveyed with damage, its revision 0 holding one to six
// lines; a visit that has left had its estimate sent, and one in eight of those a revision 1 as well.
// The survey took two to eight photos of each such visit (FOTOS, as the photo application records them).
void Gerador::estimativas()
{
    const QString etapa = QStringLiteral("Estimativas");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    const std::int64_t primeiroServico = c_.scalar(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICOS")).toLongLong();
    std::int64_t esmt = proximoId("ESTIMATIVAS", "ESMT_ID");
    // Read before the first load opens its COPY: the connection takes no other statement meanwhile.
    std::int64_t foto = proximoId("FOTOS", "FOTO_ID");
    const char* const responsaveis[] = {"O", "O", "O", "U", "I", "T", "X"};
    CargaEmMassa e(c_, QStringLiteral("ESTIMATIVAS"),
                   {"ESMT_ID", "CRUN_ID", "ESMT_REVISAO", "ESMT_CODIGO", "ARM_ID", "ESMT_STATUS", "CONDIT_ID", "ESMT_DT_ORIGINAL",
                    "ESMT_DT_REVISAO", "ESMT_DT_ENVIADO", "ESMT_ULT_REV", "ESMT_VLR_HORA"});
    CargaEmMassa it(c_, QStringLiteral("ITENS_ESTIMATIVA"),
                    {"ESMT_ID", "CRUN_ID", "ITES_ITEM", "SERV_ID", "REPARM_ID", "LOCAL_ID", "DAMAG_ID", "ITES_STATUS", "ITES_RESPONSAVEL",
                     "ITES_QTD_HORAS", "ITES_VLR_TOT_HH_CB", "ITES_VLR_TOT_MAT_CB", "ITES_VLR_TOT_GERAL", "RESPO_ID"});
    // REPARO_RESPONSE's fixed rows.
    static const std::map<std::string, std::int64_t> kRespoIds{{"O", 1}, {"U", 2}, {"S", 3}, {"T", 4}};
    CargaEmMassa f(c_, QStringLiteral("FOTOS"), {"FOTO_ID", "CRUN_ID", "FOTO_CAMINHO", "FOTO_NOME_ARQUIVO"});
    std::int64_t linhas = 0;
    for (std::size_t i = 0; i < visitas_.size(); i += 4) {
        const Visita& v = visitas_[i];
        Aleatorio r(s, fVisita, std::uint64_t(i) + 700000000ULL);
        const bool enviada = v.saida != 0;
        const int revisoes = enviada && r.chance(125) ? 2 : 1;
        const std::int64_t armId = linhas_[std::size_t(frota_[std::size_t(v.container)].armador)].id;
        const std::string codigo = "EST" + numeroComZeros(std::int64_t(i / 4 % 100000), 5);
        const std::int64_t fotos = 2 + r.ate(7);
        for (std::int64_t n = 1; n <= fotos; ++n) {
            const std::string nome = "V" + std::to_string(primeira + std::int64_t(i)) + "_" + std::to_string(n) + ".jpg";
            f.inteiro(foto++).inteiro(primeira + std::int64_t(i)).texto("F:\\Fotos\\" + nome).texto(nome).fimDaLinha();
        }
        for (int rev = 0; rev < revisoes; ++rev) {
            const Instante data = v.entrada + kHora + rev * kDia;
            e.inteiro(esmt).inteiro(primeira + std::int64_t(i)).inteiro(rev).texto(codigo).inteiro(armId).texto("D").inteiro(5).instante(v.entrada + kHora)
                .instante(data);
            if (enviada)
                e.instante(data + kHora);
            else
                e.nulo();
            e.inteiro(enviada && rev == revisoes - 1 ? 1 : 0).centavos(2000 + r.ate(3000)).fimDaLinha();
            const std::int64_t itens = 1 + r.ate(6);
            for (std::int64_t n = 1; n <= itens; ++n) {
                const std::int64_t hh = 1000 + r.ate(20000), mat = r.ate(50000);
                // Drawn in the order the rows have always been drawn, so a seed gives the same operator.
                const std::int64_t servico = primeiroServico + r.ate(150);
                const std::string responsavel = responsaveis[r.ate(std::int64_t(std::size(responsaveis)))];
                const std::int64_t horas = 1 + r.ate(4);
                it.inteiro(esmt).inteiro(primeira + std::int64_t(i)).inteiro(n).inteiro(servico).inteiro(0).inteiro(1).inteiro(1)
                    .texto(enviada ? "E" : "C").texto(responsavel).inteiro(horas).centavos(hh).centavos(mat).centavos(hh + mat);
                // The line's responsibility row (the workshop screens read its code); "I" and "X" have none.
                const auto respo = kRespoIds.find(responsavel);
                if (respo == kRespoIds.end())
                    it.nulo();
                else
                    it.inteiro(respo->second);
                it.fimDaLinha();
                ++linhas;
            }
            ++esmt;
        }
    }
    conta("ESTIMATIVAS", e.termina());
    conta("ITENS_ESTIMATIVA", it.termina());
    conta("FOTOS", f.termina());
    avisa(etapa, 1, 1);
}

// The washings (one in three surveyed visits; a unit still in may wait for its washing) and the diesel
// fuellings of the gensets that travel with reefers (one reefer visit in two).
void Gerador::lavagensEAbastecimentos()
{
    const QString etapa = QStringLiteral("Lavagens e abastecimentos");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    CargaEmMassa l(c_, QStringLiteral("CNTR_LAVAG"), {"CRUN_ID", "ACTVY_ID_IN", "LAV_VALOR", "LAV_DATA", "LAV_STATUS", "OFIC_ID"});
    CargaEmMassa a(c_, QStringLiteral("ABASTECIMENTO"),
                   {"CRUN_ID", "ARM_ID", "ABAST_DATA", "ABAST_OS", "ABAST_HORIMETRO", "ABAST_OLEO", "ABAST_LACRE_TANQUE", "CRUN_NUMERO"});
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& x = visitas_[i];
        const Container& u = frota_[std::size_t(x.container)];
        Aleatorio r(s, fVisita, std::uint64_t(i) + 960000000ULL);
        const bool aberta = x.saida == 0;
        const bool vistoriada = !aberta || std::strcmp(kStatusAbertos[x.status], "WS") != 0;
        const std::int64_t crun = primeira + std::int64_t(i);
        if (i % 3 == 0 && vistoriada) {
            l.inteiro(crun).inteiro(kEntradas[x.entradaIdx].id).centavos(5000 + r.ate(10000));
            if (aberta && r.chance(300))
                l.nulo().texto("N");
            else
                l.instante(x.entrada + 6 * kHora + r.ate(kDia)).texto("S");
            l.inteiro(primeiraOficina_ + r.ate(oficinas_)).fimDaLinha();
        }
        if (kTipos[u.tipo].tipo == 'R' && i % 2 == 0) {
            a.inteiro(crun).inteiro(linhas_[std::size_t(u.armador)].id).instante(x.entrada + 2 * kHora + r.ate(kDia))
                .inteiro(1 + r.ate(99999)).centavos(100000 + r.ate(5000000)).centavos(5000 + r.ate(20000))
                .texto("LT" + numeroComZeros(r.ate(1000000), 6)).texto(u.numero).fimDaLinha();
        }
    }
    conta("CNTR_LAVAG", l.termina());
    conta("ABASTECIMENTO", a.termina());
    avisa(etapa, 1, 1);
}

// The seal of every export gate-out on a booking: its line's letters and a number of its line's width.
// A line numbers its seals in one run, depot after depot (each depot receives a batch), in the order its
// units left; the seals it keeps available come after every one it used. Letters of their own keep any
// two lines' seal texts apart (seals are printed once, whatever the depot). A width drawn too narrow for
// the line's seals is widened.
void Gerador::numeraLacres()
{
    saidasComLacre_.clear();
    for (std::size_t i = 0; i < visitas_.size(); ++i) {
        const Visita& v = visitas_[i];
        if (v.saida && v.booking >= 0 && kSaidas[v.saidaIdx].id == 11)
            saidasComLacre_.push_back(std::int32_t(i));
    }
    const auto linhaDe = [&](std::int32_t i) { return frota_[std::size_t(visitas_[std::size_t(i)].container)].armador; };
    std::sort(saidasComLacre_.begin(), saidasComLacre_.end(), [&](std::int32_t a, std::int32_t b) {
        const int la = linhaDe(a), lb = linhaDe(b);
        if (la != lb)
            return la < lb;
        const int da = visitas_[std::size_t(a)].deposito, db = visitas_[std::size_t(b)].deposito;
        return da != db ? da < db : a < b;
    });
    numeroLacre_.assign(visitas_.size(), -1);
    std::vector<std::int64_t> livres(linhas_.size(), 0);
    for (std::size_t k = 0; k < saidasComLacre_.size();) {
        const int linha = linhaDe(saidasComLacre_[k]);
        const int deposito = visitas_[std::size_t(saidasComLacre_[k])].deposito;
        std::size_t fim = k;
        while (fim < saidasComLacre_.size() && linhaDe(saidasComLacre_[fim]) == linha && visitas_[std::size_t(saidasComLacre_[fim])].deposito == deposito)
            ++fim;
        Linha& l = linhas_[std::size_t(linha)];
        for (std::size_t j = k; j < fim; ++j)
            numeroLacre_[std::size_t(saidasComLacre_[j])] = std::int32_t(l.proximoLacre++);
        livres[std::size_t(linha)] += std::int64_t(fim - k) / 20 + 1;
        k = fim;
    }
    for (std::size_t li = 0; li < linhas_.size(); ++li) {
        Linha& l = linhas_[li];
        std::int64_t teto = 1;
        for (int d = 0; d < l.larguraLacre; ++d)
            teto *= 10;
        while (l.proximoLacre + livres[li] >= teto)
            teto *= 10, ++l.larguraLacre;
    }
}

std::string Gerador::lacreDaVisita(std::size_t visita) const
{
    const Linha& l = linhas_[std::size_t(frota_[std::size_t(visitas_[visita].container)].armador)];
    return l.letrasLacre + numeroComZeros(numeroLacre_[visita], l.larguraLacre);
}

// The export seals the lines keep at their depots. Every export gate-out's seal (LACRE_EXPORT) is an
// item of a box of its line at its depot, used by its visit at the minute it left, as the gate-out marks
// it; a line's seals at a depot fill its boxes in number order, a box holding 200 to 1,000 of them. Each
// line keeps, at each depot it shipped exports from, available seals of about a twentieth of those it
// used: the newest box topped up to its size, then new boxes, numbered past every seal the line used.
void Gerador::lacres()
{
    const QString etapa = QStringLiteral("Lacres");
    avisa(etapa, 0, 1);
    const std::uint64_t s = o_.semente;
    // Read before the loads open their COPY.
    const std::int64_t primeira = proximoId("CNTR_RUN", "CRUN_ID") - std::int64_t(visitas_.size());
    std::int64_t alc = proximoId("ARMADOR_LACRE", "ALC_ID");
    std::int64_t ite = proximoId("ARMADOR_LACRE_ITEM", "ITE_ID");
    const std::vector<std::int32_t>& saidas = saidasComLacre_;
    const auto linhaDe = [&](std::int32_t i) { return frota_[std::size_t(visitas_[std::size_t(i)].container)].armador; };

    // The items first: they stream, while the few boxes wait in memory for their turn.
    CargaEmMassa it(c_, QStringLiteral("ARMADOR_LACRE_ITEM"),
                    {"ITE_ID", "ALC_ID", "ITE_NUM_LACRE", "ITE_NUMERO_LACRE", "DEPOT_ID", "USUA_LOGIN", "ACTVY_ID", "CRUN_ID", "CRUN_NUMERO",
                     "ITE_DATA"});
    CargaEmMassa cx(c_, QStringLiteral("ARMADOR_LACRE"),
                    {"ALC_ID", "ARM_ID", "DEPOT_ID", "ALC_REF", "ALC_CONTATO", "ALC_DT_CRIACAO", "ALC_LACRE_LETRA"});
    for (std::size_t k = 0; k < saidas.size();) {
        const int linha = linhaDe(saidas[k]);
        const int deposito = visitas_[std::size_t(saidas[k])].deposito;
        std::size_t fim = k;
        while (fim < saidas.size() && linhaDe(saidas[fim]) == linha && visitas_[std::size_t(saidas[fim])].deposito == deposito)
            ++fim;
        Aleatorio r(s, fLacre, k);
        const std::int64_t tamanho = 200 + r.ate(801);
        const std::int64_t depotId = depositos_[std::size_t(deposito)];
        const auto& logins = loginsPorDeposito_[std::size_t(deposito)];
        std::int64_t caixa = 0, naCaixa = tamanho, caixas = 0;
        std::string login;
        const auto novaCaixa = [&](Instante criacao) {
            caixa = alc++;
            naCaixa = 0;
            login = logins[std::size_t(r.ate(std::int64_t(logins.size())))];
            cx.inteiro(caixa).inteiro(linhas_[std::size_t(linha)].id).inteiro(depotId).texto("CX" + numeroComZeros(++caixas, 4))
                .texto(cortado(nomePessoa(r), 100)).dia(criacao / kDia).texto(linhas_[std::size_t(linha)].letrasLacre).fimDaLinha();
        };
        for (std::size_t j = k; j < fim; ++j) {
            const Visita& v = visitas_[std::size_t(saidas[j])];
            if (naCaixa == tamanho)
                novaCaixa(v.saida - (1 + r.ate(10)) * kDia);
            const std::int64_t crun = primeira + saidas[j];
            it.inteiro(ite++).inteiro(caixa).texto(lacreDaVisita(std::size_t(saidas[j]))).inteiro(numeroLacre_[std::size_t(saidas[j])])
                .inteiro(depotId).texto(login).inteiro(11)
                .inteiro(crun).texto(frota_[std::size_t(v.container)].numero).instante(v.saida - v.saida % 60).fimDaLinha();
            ++naCaixa;
        }
        for (std::int64_t livres = std::int64_t(fim - k) / 20 + 1; livres > 0; --livres) {
            if (naCaixa == tamanho)
                novaCaixa(o_.fim - (1 + r.ate(30)) * kDia);
            Linha& l = linhas_[std::size_t(linha)];
            const std::int64_t n = l.proximoLacre++;
            it.inteiro(ite++).inteiro(caixa).texto(l.letrasLacre + numeroComZeros(n, l.larguraLacre)).inteiro(n).inteiro(depotId).texto(login)
                .nulo().nulo().nulo()
                .nulo().fimDaLinha();
            ++naCaixa;
        }
        k = fim;
    }
    const std::int64_t itens = it.termina();
    conta("ARMADOR_LACRE", cx.termina());
    conta("ARMADOR_LACRE_ITEM", itens);
    avisa(etapa, 1, 1);
}

void Gerador::contadores()
{
    // The interchange counter past the last receipt; the id counters past the rows written.
    c_.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = ? WHERE CONF_ID = (SELECT MIN(CONF_ID) FROM CONFIGURACAO)"),
            {QVariant::fromValue<qlonglong>(ultimoIntercambio_)});
    for (const auto& [tabela, campo] : {std::pair{"USUARIOS", "USUA_ID"}, std::pair{"USUA_ACES", "USAC_ID"}})
        c_.exec(QStringLiteral("UPDATE CONTADOR_CODIGO SET CONT_ULTIMO = (SELECT COALESCE(MAX(%1), 0) FROM %2) "
                               "WHERE CONT_TABELA = ? AND CONT_CAMPO = ?")
                    .arg(QLatin1String(campo), QLatin1String(tabela)),
                {QString::fromLatin1(tabela), QString::fromLatin1(campo)});
    db::sincronizaIdentidades(c_);
    resumo_.ultimoIntercambio = ultimoIntercambio_;
}

Resumo Gerador::gera()
{
    QStringList tabelas = {
        QStringLiteral("PORTOS"), QStringLiteral("DEPOSITOS"), QStringLiteral("CONFIGURACAO"), QStringLiteral("CNTR_TYPE"), QStringLiteral("CARGAS"),
        QStringLiteral("TERMINAIS"), QStringLiteral("NAVIOS"), QStringLiteral("CLIENTES"), QStringLiteral("TRANSPORT"), QStringLiteral("DESPACH"),
        QStringLiteral("OFICINAS"), QStringLiteral("REEFER_SERVICE"), QStringLiteral("GRADE"), QStringLiteral("VISUAL_CHECK"),
        QStringLiteral("ARMADOR"), QStringLiteral("HANDLING_IN_OUT"), QStringLiteral("SERVICOS"), QStringLiteral("REPARO_ARMADOR"),
        QStringLiteral("REPARO_TP_EQUIP"), QStringLiteral("REPARO_CALC"), QStringLiteral("ACESSOS"), QStringLiteral("ITENS_ACESSO"),
        QStringLiteral("USUARIOS"), QStringLiteral("USUA_ACES"), QStringLiteral("MOTORISTAS"), QStringLiteral("MOTOR_OCOR"),
        QStringLiteral("CONTAINER"), QStringLiteral("BOOKING"), QStringLiteral("BKGCNTR"), QStringLiteral("CNTR_RUN"), QStringLiteral("STATUS"),
        QStringLiteral("CNTR_RESBKG"), QStringLiteral("TYPE_INSTRUCAO"), QStringLiteral("INSTRUCAO"), QStringLiteral("LOGS_TALVIK"),
        QStringLiteral("ONHIRE"), QStringLiteral("PRECADASTRO"), QStringLiteral("AGENDAMENTO_EXP"), QStringLiteral("PRECADRECEB"),
        QStringLiteral("PRE_ESTIMATIVAS"), QStringLiteral("PRE_ITENS_ESTIMATIVA"),
        QStringLiteral("SCHEDULE"), QStringLiteral("SCHE_CNTR"), QStringLiteral("SCHEDULE_MOTO"),
        QStringLiteral("ESTIMATIVAS"), QStringLiteral("ITENS_ESTIMATIVA"), QStringLiteral("CNTR_LAVAG"), QStringLiteral("ABASTECIMENTO"),
        QStringLiteral("ARMADOR_LACRE"), QStringLiteral("ARMADOR_LACRE_ITEM"),
    };
    // PostgreSQL: the gate-in plates' trigrams, kept by the visits' triggers (SQLite has no such table).
    if (c_.engine() == db::Engine::PostgreSQL)
        tabelas << QStringLiteral("CNTR_RUN_PLACA_IN_TRIGRAMAS");
    IndicesSuspensos indices(c_);
    indices.suspende(tabelas);
    cadastros();
    armadores();
    usuarios();
    motoristas();
    containers();
    visitas();
    bookings();
    intercambios();
    numeraLacres();
    preCadastros();
    preCadRecebimentos();
    gravaBookings();
    gravaVisitas();
    gravaPreCadastros();
    gravaPreCadRecebimentos();
    instrucoes();
    reservas();
    leasing();
    log();
    schedulesDescarga();
    estimativas();
    lavagensEAbastecimentos();
    lacres();
    schedulesEmbarque();
    // The fleet and the visits are no longer needed: their memory goes back before the indexes sort.
    std::vector<Visita>().swap(visitas_);
    std::vector<Booking>().swap(bookings_);
    std::vector<PreCadastro>().swap(preCadastros_);
    std::vector<std::int32_t>().swap(preCadastroDaVisita_);
    std::vector<std::int32_t>().swap(preCadRecebDaVisita_);
    std::vector<std::int32_t>().swap(saidasComLacre_);
    std::vector<std::int32_t>().swap(numeroLacre_);
    const QString etapa = QStringLiteral("Indices e chaves");
    avisa(etapa, 0, indices.quantos());
    indices.restaura([&](int feitos, int total) { avisa(etapa, feitos, total); });
    contadores();
    return resumo_;
}

}  // namespace

Tamanho Tamanho::escalado(double fator)
{
    const auto f = [fator](int n, int minimo) { return std::max(minimo, int(double(n) * fator + 0.5)); };
    Tamanho t;
    t.depositos = f(t.depositos, 2);
    t.armadores = f(t.armadores, 10);
    t.containers = f(t.containers, 200);
    t.visitas = std::max(t.containers, f(t.visitas, 2000));
    t.abertas = std::min(t.containers / 2, f(t.abertas, 30));
    t.motoristas = f(t.motoristas, 100);
    t.logs = f(t.logs, 5000);
    t.clientes = f(t.clientes, 50);
    t.transportadoras = f(t.transportadoras, 10);
    t.navios = f(t.navios, 10);
    t.portos = f(t.portos, 30);
    t.despachantes = f(t.despachantes, 5);
    t.usuarios = f(t.usuarios, 10);
    t.preCadastrosAbertos = f(t.preCadastrosAbertos, 24);
    t.reservasOnHire = f(t.reservasOnHire, 6);
    t.preCadRecebAbertos = f(t.preCadRecebAbertos, 24);
    t.schedulesDescarga = f(t.schedulesDescarga, 10);
    t.schedulesEmbarque = f(t.schedulesEmbarque, 10);
    return t;
}

int digitoIso(const char* dez)
{
    long long soma = 0;
    for (int i = 0; i < 10; ++i) {
        long long valor;
        if (i < 4) {
            // Letter values from A = 10 on, skipping the multiples of 11.
            const int c = dez[i] - 'A' + 1;
            valor = c == 1 ? 10 : c <= 11 ? c + 10 : c <= 21 ? c + 11 : c + 12;
        } else {
            valor = dez[i] - '0';
        }
        soma += valor << i;
    }
    return int(soma % 11 % 10);
}

std::string cpfDoNumero(std::uint64_t n)
{
    // A bijection of 0..999,999,999, away from the CPFs of one repeated digit.
    std::uint64_t base = (n * 7919ULL + 123456789ULL) % 1000000000ULL;
    std::string d = numeroComZeros(std::int64_t(base), 9);
    const auto digito = [&](int ate, int peso) {
        int soma = 0;
        for (int i = 0; i < ate; ++i)
            soma += (d[std::size_t(i)] - '0') * (peso - i);
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    d += char('0' + digito(9, 10));
    d += char('0' + digito(10, 11));
    if (d.find_first_not_of(d[0]) == std::string::npos)
        return cpfDoNumero(n + 500000000ULL);
    return d;
}

std::string cnpjDoNumero(std::uint64_t n)
{
    std::string d = numeroComZeros(std::int64_t((n * 7919ULL + 1234567ULL) % 100000000ULL), 8) + "0001";
    const auto digito = [&](int quantos) {
        int peso = quantos == 12 ? 5 : 6;
        int soma = 0;
        for (int i = 0; i < quantos; ++i) {
            soma += (d[std::size_t(i)] - '0') * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int r = soma % 11;
        return r > 1 ? 11 - r : 0;
    };
    d += char('0' + digito(12));
    d += char('0' + digito(13));
    return d;
}

Resumo geraOperador(db::Connection& c, const Opcoes& opcoes, const Andamento& andamento)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM CONTAINER LIMIT 1) X")).toInt() > 0 ||
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM CNTR_RUN LIMIT 1) X")).toInt() > 0)
        throw std::runtime_error("O banco já tem containers ou visitas: o gerador só preenche um banco sem operação.");
    const bool sqlite = c.engine() == db::Engine::SQLite;
    if (sqlite) {
        // Foreign keys are checked once at the end (confereChaves); the load itself writes without
        // waiting for the disk.
        c.execRaw(QStringLiteral("PRAGMA foreign_keys = OFF"));
        c.execRaw(QStringLiteral("PRAGMA synchronous = OFF"));
        c.execRaw(QStringLiteral("PRAGMA cache_size = -262144"));
        // The index builds sort with helper threads.
        c.execRaw(QStringLiteral("PRAGMA threads = 4"));
    }
    Resumo r;
    try {
        r = c.transaction([&] {
            if (!sqlite) {
                c.execRaw(QStringLiteral("SET LOCAL maintenance_work_mem = '256MB'"));
                c.execRaw(QStringLiteral("SET LOCAL synchronous_commit = off"));
            }
            Gerador g(c, opcoes, andamento);
            return g.gera();
        });
    } catch (...) {
        if (sqlite) {
            c.execRaw(QStringLiteral("PRAGMA foreign_keys = ON"));
            c.execRaw(QStringLiteral("PRAGMA synchronous = FULL"));
        }
        throw;
    }
    if (sqlite) {
        c.execRaw(QStringLiteral("PRAGMA foreign_keys = ON"));
        c.execRaw(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    return r;
}

void atualizaEstatisticas(db::Connection& c)
{
    if (c.engine() == db::Engine::PostgreSQL) {
        // Only the operator's own tables: the database may hold other schemas (other runs' operators
        // on a shared server), whose tables are not this run's to vacuum.
        QStringList tabelas;
        auto q = c.exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY tablename"));
        while (q.next())
            tabelas << q.value(0).toString();
        for (const QString& t : tabelas)
            c.execRaw(QStringLiteral("VACUUM ANALYZE \"%1\"").arg(QString(t).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
    } else
        c.execRaw(QStringLiteral("ANALYZE"));
}

QStringList chavesQuebradas(db::Connection& c, int limite)
{
    QStringList out;
    if (c.engine() == db::Engine::PostgreSQL) {
        db::Leitor l = c.le(QStringLiteral("SELECT conrelid::regclass::text AS T, conname AS N FROM pg_constraint "
                                           "WHERE contype = 'f' AND NOT convalidated AND connamespace = current_schema()::regnamespace"));
        while (l.proxima() && out.size() < limite)
            out << QStringLiteral("%1: %2 sem conferir").arg(l.texto(QStringLiteral("T")), l.texto(QStringLiteral("N")));
        return out;
    }
    QSqlQuery q = c.exec(QStringLiteral("PRAGMA foreign_key_check"));
    while (q.next() && out.size() < limite)
        out << QStringLiteral("%1 rowid %2 -> %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return out;
}

}  // namespace qv::escala
