#pragma once

// A second workstation for the tests of two saves at once.

#include "support/BancoDeTeste.h"

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace qv::test {

// Another workstation that writes in a transaction of its own and holds it open a while before its
// commit, so that what the test does meanwhile meets its rows not yet committed. Once built, it has
// written (or failed); termina() waits for its commit and gives its failure, empty when none.
class OutraEstacao {
public:
    OutraEstacao(const BancoDeTeste& banco, std::function<void(db::Connection&)> escreve,
                 std::chrono::milliseconds segura = std::chrono::milliseconds(400))
    {
        std::future<void> escreveu = escreveu_.get_future();
        thread_ = std::thread([this, &banco, escreve = std::move(escreve), segura] {
            try {
                auto c = banco.outraConexao();
                c->transaction([&] {
                    escreve(*c);
                    avisa();
                    std::this_thread::sleep_for(segura);
                });
            } catch (const std::exception& x) {
                falha_ = x.what();
                avisa();
            }
        });
        escreveu.wait();
    }
    ~OutraEstacao()
    {
        if (thread_.joinable())
            thread_.join();
    }
    OutraEstacao(const OutraEstacao&) = delete;
    OutraEstacao& operator=(const OutraEstacao&) = delete;

    std::string termina()
    {
        if (thread_.joinable())
            thread_.join();
        return falha_;
    }

private:
    // The test goes on once, whether the write or the commit failed.
    void avisa()
    {
        if (!avisou_) {
            avisou_ = true;
            escreveu_.set_value();
        }
    }

    std::promise<void> escreveu_;
    bool avisou_ = false;
    std::string falha_;
    std::thread thread_;
};

}  // namespace qv::test
