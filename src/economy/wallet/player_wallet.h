#pragma once

#include "core/contracts/save_load.h"
#include "core/contracts/wallet.h"

namespace Cragspire {

/// Keeps the balances as one record of the save store.
class PlayerWallet final : public IWallet, public Scene::ILoadCondition, public Tracked {
public:
    void Construct(Save::ISaveLoad& saveLoad);

    PlayerCurrency& Currency() override { return _currency; }
    bool TryChangeCurrencyInt(CurrencyType type, int count) override;
    bool TryChangeCurrencyLong(CurrencyType type, int64_t count) override;

    bool IsInit() const override { return _isInit; }
    /// The wallet is ready as soon as the store is.
    void Init() override {}

private:
    void Load();
    void Store();

    Save::ISaveLoad* _saveLoad = nullptr;
    PlayerCurrency _currency;
    bool _isInit = false;
};

}  // namespace Cragspire
