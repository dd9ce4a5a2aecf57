#pragma once

#include "engine/Json.h"

#include <vector>

namespace nelka::local {

class ApiRequest;
class Fields;
struct Account;
struct Backend;

enum class Access {
    ServerKey,  ///< before a login; the handler's caller is an empty account
    Player,
};

/// One path of the HTTP API.
struct Route {
    const char* method;
    const char* pattern;  ///< a star stands for one segment, the request's subject
    const char* id;       ///< its name for Steering; a star stands for the subject
    Json (*answer)(Backend& backend, const Account& caller, const ApiRequest& request);
    Access access = Access::Player;
};

/// One of the game's named functions, called as POST /v2/rpc/{id}.
struct Function {
    const char* id;
    Json (*answer)(Backend& backend, const Account& caller, const Fields& payload);
};

/// All that the server answers. Each feature adds its own.
struct Endpoints {
    std::vector<Route> routes;
    std::vector<Function> functions;

    void Add(const Route& route) { routes.push_back(route); }
    void Add(const Function& function) { functions.push_back(function); }
};

void AddLoginEndpoints(Endpoints& endpoints);
void AddAccountEndpoints(Endpoints& endpoints);
void AddWalletEndpoints(Endpoints& endpoints);
void AddStorageEndpoints(Endpoints& endpoints);
void AddRankingEndpoints(Endpoints& endpoints);
void AddTournamentEndpoints(Endpoints& endpoints);
void AddGroupEndpoints(Endpoints& endpoints);
void AddClanEndpoints(Endpoints& endpoints);
void AddGiftEndpoints(Endpoints& endpoints);
void AddReferralEndpoints(Endpoints& endpoints);

}  // namespace nelka::local
