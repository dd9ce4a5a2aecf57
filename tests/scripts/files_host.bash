# For scripts that need the build's files/ on a web server of its own: nginx on loopback, with a private
# configuration, for the life of the script. Source it, then: start_files_host BUILD [PORT]; it sets files_url.
start_files_host() {
    local build=$1 port=${2:-} place
    place=$(mktemp -d)
    [ -n "$port" ] || port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    if ss -Hltn "sport = :$port" | grep -q .; then
        echo "port $port is taken: no files host can start there"
        return 1
    fi
    mkdir "$place/temporary"
    cat >"$place/nginx.conf" <<CONFIG
daemon off;
worker_processes 1;
pid $place/nginx.pid;
error_log $place/error.log warn;
events { worker_connections 512; }
http {
    types { application/json json; image/svg+xml svg; image/webp webp; image/png png; text/plain txt; }
    default_type application/octet-stream;
    access_log $place/access.log;
    client_body_temp_path $place/temporary;
    proxy_temp_path $place/temporary;
    fastcgi_temp_path $place/temporary;
    uwsgi_temp_path $place/temporary;
    scgi_temp_path $place/temporary;
    server {
        listen 127.0.0.1:$port;
        root $(readlink -f "$build/files");
        location / { try_files \$uri \$uri/ =404; }
    }
}
CONFIG
    /usr/sbin/nginx -p "$place" -c "$place/nginx.conf" -e "$place/error.log" &
    files_host=$!
    files_url=http://127.0.0.1:$port
    files_log=$place/access.log
    for _ in {1..100}; do
        curl -sf -o /dev/null "$files_url/probe" && return 0
        kill -0 "$files_host" 2>/dev/null || break
        sleep 0.05
    done
    echo "nginx did not start on port $port:"; cat "$place/error.log"
    return 1
}
