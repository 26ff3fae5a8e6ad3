#include "data/connection_string.h"

#include <charconv>
#include <map>

#include "core/text.h"

namespace tamrix {
namespace {

using Keys = std::map<std::string, std::string>;

// "key=value;key=value", keys upper-cased, both sides trimmed.
Keys ReadKeys(std::string_view text) {
  Keys keys;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view pair = text.substr(start, end - start);
    if (const std::size_t eq = pair.find('='); eq != std::string_view::npos) {
      keys[Upper(Trim(pair.substr(0, eq)))] = Trim(pair.substr(eq + 1));
    }
    start = end + 1;
  }
  return keys;
}

std::string FirstOf(const Keys& keys, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto hit = keys.find(name); hit != keys.end()) return hit->second;
  }
  return std::string();
}

bool NamesDatabaseFile(std::string_view path) {
  const std::string upper = Upper(path);
  return EndsWith(upper, ".DB") || EndsWith(upper, ".SQLITE") || EndsWith(upper, ".SQLITE3");
}

// "\" becomes "/", and a bare name lives in the program's folder.
std::string FilePath(std::string_view path, std::string_view programPath) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  if (result.find('/') == std::string::npos) return std::string(programPath) + result;
  return result;
}

int PortNumber(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() ? port : -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int code = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, code, 16).ptr == text.data() + i + 3) {
      out += static_cast<char>(code);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// postgresql://user:password@host:port/database?query
ConnectionTarget ReadPostgreSqlUrl(std::string_view rest) {
  ConnectionTarget target;
  target.kind = DatabaseKind::PostgreSql;
  rest = rest.substr(0, rest.find('?'));
  const std::size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  if (slash != std::string_view::npos) target.database = PercentDecoded(rest.substr(slash + 1));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    const std::string_view credentials = authority.substr(0, at);
    const std::size_t colon = credentials.find(':');
    target.user = PercentDecoded(credentials.substr(0, colon));
    if (colon != std::string_view::npos) target.password = PercentDecoded(credentials.substr(colon + 1));
    authority = authority.substr(at + 1);
  }
  if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    target.port = PortNumber(authority.substr(colon + 1));
    authority = authority.substr(0, colon);
  }
  target.host = PercentDecoded(authority);
  return target;
}

}  // namespace

ConnectionTarget ReadConnectionString(std::string_view text, std::string_view programPath) {
  const std::string trimmed = Trim(text);
  const std::string upper = Upper(trimmed);
  for (std::string_view scheme : {"POSTGRESQL://", "POSTGRES://"}) {
    if (StartsWith(upper, scheme)) return ReadPostgreSqlUrl(std::string_view(trimmed).substr(scheme.size()));
  }
  ConnectionTarget target;
  if (trimmed.find('=') == std::string::npos) {
    if (NamesDatabaseFile(trimmed)) {
      target.kind = DatabaseKind::Sqlite;
      target.database = FilePath(trimmed, programPath);
    }
    return target;
  }
  const Keys keys = ReadKeys(trimmed);
  if (StartsWith(Upper(FirstOf(keys, {"PROVIDER"})), "POSTGRES")) {
    target.kind = DatabaseKind::PostgreSql;
    target.host = FirstOf(keys, {"HOST", "SERVER"});
    target.port = PortNumber(FirstOf(keys, {"PORT"}));
    target.database = FirstOf(keys, {"DATABASE", "INITIAL CATALOG"});
    target.user = FirstOf(keys, {"USER ID", "USER", "UID", "USERNAME"});
    target.password = FirstOf(keys, {"PASSWORD", "PWD"});
  } else if (keys.contains("DRIVER") || keys.contains("DSN")) {
    target.kind = DatabaseKind::Odbc;
    target.database = trimmed;
  } else if (const std::string file = FirstOf(keys, {"DATA SOURCE"}); NamesDatabaseFile(file)) {
    target.kind = DatabaseKind::Sqlite;
    target.database = FilePath(file, programPath);
  }
  return target;
}

}  // namespace tamrix
