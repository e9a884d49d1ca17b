-- Accounts: one profile per user, the agent record, and the entitlements the
-- subscription tier is derived from.

-- Internal helpers live outside "public" so that the REST interface, which
-- exposes "public" only, cannot call them.
create schema private;
grant usage on schema private to anon, authenticated, service_role;

create function private.tier_rank(tier text) returns integer
  language sql immutable
  set search_path = ''
as $$
  select case tier
    when 'bronze' then 1 when 'silver' then 2 when 'gold' then 3 when 'platinum' then 4
    else 0 end
$$;

create table public.profiles (
  id uuid primary key references auth.users (id) on delete cascade,
  role text not null check (role in ('student', 'teacher', 'parent', 'agent', 'school', 'admin')),
  display_name text not null default '',
  unique_code text not null check (unique_code ~ '^[A-Z0-9]{4,20}$'),
  tier text not null default 'free' check (tier in ('free', 'bronze', 'silver', 'gold', 'platinum')),
  tier_is_permanent boolean not null default false,
  is_test_account boolean not null default false,
  can_switch_roles boolean not null default false,
  must_reset_password boolean not null default false,
  -- Payment-service customer ids are kept in "billing_customers" (backend
  -- only); this column stays for the shape of the row.
  stripe_customer_id text,
  agent_id uuid references public.profiles (id) on delete set null,
  xp_total integer not null default 0 check (xp_total >= 0),
  is_agent boolean not null default false,
  preferred_language text not null default 'en' check (preferred_language in ('en', 'es', 'af', 'zu', 'st')),
  email text,
  created_at timestamptz not null default now()
);
create unique index profiles_unique_code_key on public.profiles (unique_code);
create index profiles_agent_id_idx on public.profiles (agent_id) where agent_id is not null;
create index profiles_role_idx on public.profiles (role);

-- Codes are what people type to find each other: no look-alike characters
-- (0/O, 1/I) and never the guest code of a test run.
create function private.generate_unique_code() returns text
  language plpgsql volatile
  set search_path = ''
as $$
declare
  alphabet constant text := 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
  candidate text;
  bytes bytea;
begin
  loop
    bytes := public.gen_random_bytes(8);
    candidate := '';
    for i in 0..7 loop
      candidate := candidate || substr(alphabet, (get_byte(bytes, i) % 32) + 1, 1);
    end loop;
    exit when not exists (select 1 from public.profiles where unique_code = candidate);
  end loop;
  return candidate;
end
$$;

create function private.profiles_before_write() returns trigger
  language plpgsql
  set search_path = ''
as $$
begin
  if tg_op = 'INSERT' and (new.unique_code is null or btrim(new.unique_code) = '') then
    new.unique_code := private.generate_unique_code();
  end if;
  new.unique_code := upper(btrim(new.unique_code));
  if new.unique_code = 'TESTRUN' then
    raise exception 'That code is already taken.' using errcode = '23505';
  end if;
  -- Users may clear their own reset flag but never set it.
  if tg_op = 'UPDATE' and current_user in ('authenticated', 'anon')
     and new.must_reset_password and not old.must_reset_password then
    raise exception 'Only the service can require a password reset.' using errcode = '42501';
  end if;
  return new;
end
$$;

create trigger profiles_before_write
  before insert or update on public.profiles
  for each row execute function private.profiles_before_write();

create table public.agents (
  id uuid primary key references public.profiles (id) on delete cascade,
  bank_account_number text,
  ach_details text,
  tax_number text,
  is_us_citizen boolean,
  tax_submitted boolean not null default false,
  onboarding_gate_required boolean not null default false,
  onboarding_tax_submitted boolean not null default false,
  quickbooks_added boolean not null default false,
  lead_agent_id uuid references public.agents (id) on delete set null,
  created_at timestamptz not null default now()
);
create index agents_lead_agent_id_idx on public.agents (lead_agent_id) where lead_agent_id is not null;

create table public.billing_customers (
  profile_id uuid primary key references public.profiles (id) on delete cascade,
  stripe_customer_id text not null unique,
  created_at timestamptz not null default now()
);

-- Every paid or granted tier a user holds. The profile's "tier" is the highest
-- active one (see private.recompute_tier); "subscription_id" is linked to the
-- payment subscriptions once that table exists.
create table public.entitlements (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references public.profiles (id) on delete cascade,
  source text not null check (source in
    ('subscription', 'child_plan', 'family_plan', 'school_seat', 'coaching_course', 'grant')),
  tier text not null check (tier in ('bronze', 'silver', 'gold', 'platinum')),
  starts_at timestamptz not null default now(),
  ends_at timestamptz,
  subscription_id uuid,
  school_id uuid references public.profiles (id) on delete cascade,
  created_at timestamptz not null default now(),
  check (ends_at is null or ends_at > starts_at)
);
create index entitlements_user_id_idx on public.entitlements (user_id);
create index entitlements_school_id_idx on public.entitlements (school_id) where school_id is not null;
create unique index entitlements_school_seat_key on public.entitlements (user_id, school_id)
  where source = 'school_seat';

-- The one place a tier is decided. A permanent tier is left alone.
create function private.recompute_tier(p_user uuid) returns void
  language sql volatile
  set search_path = ''
as $$
  update public.profiles p
     set tier = coalesce((
           select e.tier from public.entitlements e
            where e.user_id = p_user
              and e.starts_at <= now()
              and (e.ends_at is null or e.ends_at > now())
            order by private.tier_rank(e.tier) desc
            limit 1), 'free')
   where p.id = p_user and not p.tier_is_permanent
$$;

create function private.entitlements_changed() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if tg_op in ('UPDATE', 'DELETE') then
    perform private.recompute_tier(old.user_id);
  end if;
  if tg_op in ('INSERT', 'UPDATE') and (tg_op = 'INSERT' or new.user_id <> old.user_id) then
    perform private.recompute_tier(new.user_id);
  end if;
  return null;
end
$$;

create trigger entitlements_changed
  after insert or update or delete on public.entitlements
  for each row execute function private.entitlements_changed();

create function private.profile_unpinned() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  perform private.recompute_tier(new.id);
  return null;
end
$$;

create trigger profiles_tier_unpinned
  after update of tier_is_permanent on public.profiles
  for each row when (old.tier_is_permanent and not new.tier_is_permanent)
  execute function private.profile_unpinned();

-- Entitlements end with time, not only with writes: the service runs this
-- periodically to bring tiers of lapsed entitlements back down.
create function private.refresh_tiers() returns integer
  language plpgsql security definer
  set search_path = ''
as $$
declare
  changed integer := 0;
  uid uuid;
begin
  for uid in
    select p.id from public.profiles p
     where not p.tier_is_permanent
       and (p.tier <> 'free' or exists (select 1 from public.entitlements e where e.user_id = p.id))
  loop
    perform private.recompute_tier(uid);
    changed := changed + 1;
  end loop;
  return changed;
end
$$;
grant execute on function private.refresh_tiers() to service_role;

-- The profile's e-mail follows the account's when the user changes it.
create function private.account_email_changed() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  update public.profiles set email = new.email where id = new.id;
  return null;
end
$$;

create trigger users_email_changed
  after update of email on auth.users
  for each row when (old.email is distinct from new.email)
  execute function private.account_email_changed();
