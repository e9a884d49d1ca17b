-- Accounts, sessions and password recovery. Passwords are hashed and checked
-- here with bcrypt (pgcrypto, cost 10) so the server's event loop never does
-- the slow work. Every function runs with its owner's rights and is callable
-- only by service_role (and the owner): request roles never touch auth.*.
--
-- Refusals use SQLSTATEs of class LA; the server maps them to readable errors:
--   LA001 weak or too long password    LA002 e-mail already registered
--   LA003 malformed e-mail             LA004 reset link invalid or expired
--   LA005 new password equals the old one

alter table auth.refresh_tokens
  add column parent text,
  add column updated_at timestamptz not null default now();

create table auth.recovery_tokens (
  token_hash text primary key,
  user_id uuid not null references auth.users (id) on delete cascade,
  created_at timestamptz not null default now(),
  expires_at timestamptz not null,
  used_at timestamptz
);
create index recovery_tokens_user_id_idx on auth.recovery_tokens (user_id);

revoke all on all tables in schema auth from public, anon, authenticated;
revoke all on all sequences in schema auth from public, anon, authenticated;

create function auth.normalize_email(p_email text) returns text
  language sql immutable
as $$ select lower(btrim(p_email)) $$;

create function auth.check_email(p_email text) returns text
  language plpgsql immutable
as $$
declare
  v_email text := auth.normalize_email(p_email);
begin
  if v_email is null or length(v_email) > 254
     or v_email !~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$' then
    raise exception 'Unable to validate email address: invalid format' using errcode = 'LA003';
  end if;
  return v_email;
end
$$;

create function auth.check_password(p_password text) returns void
  language plpgsql immutable
as $$
begin
  if p_password is null or length(p_password) < 6 then
    raise exception 'Password should be at least 6 characters.' using errcode = 'LA001';
  end if;
  -- bcrypt reads at most 72 bytes; longer passwords would be silently cut.
  if octet_length(p_password) > 72 then
    raise exception 'Password cannot be longer than 72 characters.' using errcode = 'LA001';
  end if;
end
$$;

create function auth.hash_password(p_password text) returns text
  language sql volatile
  set search_path = pg_catalog, pg_temp
as $$ select public.crypt(p_password, public.gen_salt('bf', 10)) $$;

-- The user object of the /auth/v1 answers.
create function auth.user_json(p_user uuid) returns jsonb
  language sql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
  select jsonb_build_object(
    'id', u.id,
    'aud', 'authenticated',
    'role', u.role,
    'email', u.email,
    'email_confirmed_at', u.created_at,
    'confirmed_at', u.created_at,
    'phone', '',
    'last_sign_in_at', u.last_sign_in_at,
    'app_metadata', jsonb_build_object('provider', 'email', 'providers', jsonb_build_array('email')),
    'user_metadata', u.raw_user_meta_data,
    'identities', '[]'::jsonb,
    'created_at', u.created_at,
    'updated_at', u.updated_at,
    'is_anonymous', false)
  from auth.users u
  where u.id = p_user
$$;

create function auth.create_user(p_email text, p_password text, p_meta jsonb default '{}')
  returns uuid
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_email text := auth.check_email(p_email);
  v_id uuid;
begin
  perform auth.check_password(p_password);
  insert into auth.users (email, encrypted_password, raw_user_meta_data)
  values (v_email, auth.hash_password(p_password),
          case when jsonb_typeof(p_meta) = 'object' then p_meta else '{}'::jsonb end)
  on conflict (email) do nothing
  returning id into v_id;
  if v_id is null then
    raise exception 'User already registered' using errcode = 'LA002';
  end if;
  return v_id;
end
$$;

-- The user id when e-mail and password match, else null. An unknown e-mail
-- costs one bcrypt round too, so timing does not tell which part was wrong.
create function auth.verify_password(p_email text, p_password text) returns uuid
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_user auth.users;
begin
  select * into v_user from auth.users where email = auth.normalize_email(p_email);
  if not found then
    perform auth.hash_password(coalesce(p_password, ''));
    return null;
  end if;
  if p_password is null or public.crypt(p_password, v_user.encrypted_password) <> v_user.encrypted_password then
    return null;
  end if;
  return v_user.id;
end
$$;

create function auth.set_password(p_user uuid, p_password text) returns boolean
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_hash text;
begin
  perform auth.check_password(p_password);
  select encrypted_password into v_hash from auth.users where id = p_user for update;
  if not found then
    return false;
  end if;
  if public.crypt(p_password, v_hash) = v_hash then
    raise exception 'New password should be different from the old password.' using errcode = 'LA005';
  end if;
  update auth.users set encrypted_password = auth.hash_password(p_password), updated_at = now()
  where id = p_user;
  return true;
end
$$;

create function auth.set_email(p_user uuid, p_email text) returns boolean
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_email text := auth.check_email(p_email);
begin
  update auth.users set email = v_email, updated_at = now() where id = p_user;
  return found;
exception when unique_violation then
  raise exception 'A user with this email address has already been registered' using errcode = 'LA002';
end
$$;

create function auth.update_user_metadata(p_user uuid, p_meta jsonb) returns boolean
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  with changed as (
    update auth.users set raw_user_meta_data = raw_user_meta_data || p_meta, updated_at = now()
    where id = p_user and jsonb_typeof(p_meta) = 'object'
    returning 1)
  select exists (select 1 from changed)
$$;

create function auth.delete_user(p_user uuid) returns boolean
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  with gone as (delete from auth.users where id = p_user returning 1)
  select exists (select 1 from gone)
$$;

-- Starts a session (token family) for a user and records its first refresh token.
create function auth.start_session(p_user uuid, p_token_hash text) returns uuid
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_family uuid := gen_random_uuid();
begin
  insert into auth.refresh_tokens (token_hash, user_id, family) values (p_token_hash, p_user, v_family);
  update auth.users set last_sign_in_at = now() where id = p_user;
  return v_family;
end
$$;

-- Exchanges a refresh token for a new one of the same family. Status:
-- 'ok', 'not_found', or 'reused' (the token was already rotated or revoked:
-- the whole family is revoked, since someone else may hold a copy).
create function auth.rotate_refresh_token(p_old_hash text, p_new_hash text,
                                          out status text, out user_id uuid, out family uuid)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_token auth.refresh_tokens;
begin
  select * into v_token from auth.refresh_tokens t where t.token_hash = p_old_hash for update;
  if not found then
    status := 'not_found';
    return;
  end if;
  if v_token.revoked then
    update auth.refresh_tokens t set revoked = true, updated_at = now()
    where t.family = v_token.family and not t.revoked;
    status := 'reused';
    return;
  end if;
  update auth.refresh_tokens t set revoked = true, updated_at = now() where t.id = v_token.id;
  insert into auth.refresh_tokens (token_hash, user_id, family, parent)
  values (p_new_hash, v_token.user_id, v_token.family, p_old_hash);
  status := 'ok';
  user_id := v_token.user_id;
  family := v_token.family;
end
$$;

create function auth.session_is_active(p_user uuid, p_family uuid) returns boolean
  language sql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
  select exists (select 1 from auth.refresh_tokens
                 where user_id = p_user and family = p_family and not revoked)
$$;

-- Ends sessions: 'global' every session of the user, 'local' this one,
-- 'others' all but this one.
create function auth.end_sessions(p_user uuid, p_family uuid, p_scope text) returns void
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  update auth.refresh_tokens set revoked = true, updated_at = now()
  where user_id = p_user and not revoked
    and case p_scope
          when 'local' then family = p_family
          when 'others' then family is distinct from p_family
          else true
        end
$$;

-- Records a reset link for a known e-mail; returns its user id, or null for an
-- unknown e-mail (the caller answers the same either way).
create function auth.create_recovery_token(p_email text, p_token_hash text, p_lifetime interval)
  returns uuid
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_user uuid;
begin
  select id into v_user from auth.users where email = auth.normalize_email(p_email);
  if not found then
    return null;
  end if;
  delete from auth.recovery_tokens where expires_at < now() - interval '1 day';
  insert into auth.recovery_tokens (token_hash, user_id, expires_at)
  values (p_token_hash, v_user, now() + p_lifetime);
  return v_user;
end
$$;

create function auth.recovery_token_is_valid(p_token_hash text) returns boolean
  language sql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
  select exists (select 1 from auth.recovery_tokens
                 where token_hash = p_token_hash and used_at is null and expires_at > now())
$$;

-- Sets a new password through a reset link. The link works once; every other
-- open link of the account and all its sessions end with it.
create function auth.reset_password(p_token_hash text, p_password text) returns uuid
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_user uuid;
begin
  select user_id into v_user from auth.recovery_tokens
  where token_hash = p_token_hash and used_at is null and expires_at > now()
  for update;
  if not found then
    raise exception 'This link is invalid or has expired.' using errcode = 'LA004';
  end if;
  perform auth.check_password(p_password);
  update auth.users set encrypted_password = auth.hash_password(p_password), updated_at = now()
  where id = v_user;
  update auth.recovery_tokens set used_at = now() where user_id = v_user and used_at is null;
  perform auth.end_sessions(v_user, null, 'global');
  return v_user;
end
$$;

do $$
declare
  f regprocedure;
begin
  for f in select p.oid::regprocedure from pg_proc p
           where p.pronamespace = 'auth'::regnamespace
             and p.proname in ('normalize_email', 'check_email', 'check_password', 'hash_password',
                               'user_json', 'create_user', 'verify_password', 'set_password', 'set_email',
                               'update_user_metadata', 'delete_user', 'start_session',
                               'rotate_refresh_token', 'session_is_active', 'end_sessions',
                               'create_recovery_token', 'recovery_token_is_valid', 'reset_password')
  loop
    execute format('revoke all on function %s from public, anon, authenticated', f);
    execute format('grant execute on function %s to service_role', f);
  end loop;
end
$$;
