-- The fingerprint of the JWT secret that current sessions were issued under.
-- A server starting with another secret ends every session (refresh tokens
-- revoked): access tokens signed with the old secret already fail, and clients
-- then sign in again instead of holding sessions that can never refresh.
create table auth.jwt_secret (
  singleton boolean primary key default true check (singleton),
  fingerprint text not null,
  changed_at timestamptz not null default now()
);
revoke all on auth.jwt_secret from public, anon, authenticated;

-- Records the running secret's fingerprint; true when it replaced another one
-- (and every session was ended with it).
create function auth.note_jwt_secret(p_fingerprint text) returns boolean
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_old text;
begin
  select fingerprint into v_old from auth.jwt_secret for update;
  if v_old = p_fingerprint then
    return false;
  end if;
  insert into auth.jwt_secret (fingerprint) values (p_fingerprint)
  on conflict (singleton) do update set fingerprint = excluded.fingerprint, changed_at = now();
  if v_old is null then
    return false;
  end if;
  update auth.refresh_tokens set revoked = true, updated_at = now() where not revoked;
  return true;
end
$$;
revoke all on function auth.note_jwt_secret(text) from public, anon, authenticated;
